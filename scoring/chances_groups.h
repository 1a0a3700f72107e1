// The entries as the chances engine sees them: one group per distinct bracket
// over the open games, with the points it has and can still get. Entries of a
// group have the same total in every outcome.
#pragma once

#include <span>
#include <vector>

#include "core/bracket.h"
#include "scoring/chances_loser.h"
#include "scoring/chances_tree.h"

namespace chances_detail {

struct TGroups {
  int count = 0;
  std::vector<int> group_of_entry;
  std::vector<int> weight;  // entries in the group
  std::vector<int16> total;
  std::vector<int16> max_total;
  // picks[h * count + g]: group g's pick in open game h when that team can
  // still win there, else -1.
  std::vector<int8> picks;
  int8 pick(int open_index, int group) const { return picks[open_index * count + group]; }
  // The most the walk counts on: max_total, or more under a bonus by the
  // loser, whose most is reached in no outcome the walk knows of beforehand.
  std::vector<int16> bound;
  // Under a bonus by the loser (see chances_loser.h), by open game and
  // group like picks: what a right pick earns and the most it can; the pick
  // of the parent whose bonus the game's winner decides, and its most; in
  // one cell, so that laying groups out anew moves one block per slot.
  std::vector<TLoserCell> loser;
};

void make_groups(const TTree& tree, std::span<const TEntry> entries, TGroups& groups);

}  // namespace chances_detail
