// Estimating the chances when there are too many outcomes to play out: blocks
// of outcomes drawn at random, each block from its own seed, so that the same
// seed gives the same counts however the blocks are shared out.
//
// Coin-flip chances come from outcomes drawn uniformly (each open game a coin
// flip); seeded chances from a second drawing in which each game is won by the
// seeded odds. Needs and champions come from the first drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"

namespace chances_detail {

// Outcomes drawn per block.
constexpr int kSampleBlock = 256;

// The open games in bundles whose points are added together: each
// combination of the winners of a bundle's games has a row of what it gives
// every group. Rows are padded to a whole number of lanes, so that the adds
// run without a tail. Made once for a run; the samplers only read it.
struct TSampleRows {
  TSampleRows(const TTree& tree, const TGroups& groups);
  int padded = 0;              // groups, rounded up to whole lanes
  std::vector<int8> games;     // open games, bundle by bundle
  std::vector<int> start;      // the first of each bundle's games, and the end
  std::vector<int> stride;     // of each game: its winner's weight in the row number
  std::vector<int> first_row;  // of each bundle
  std::vector<int8> rows;      // padded per row
  bool wide = false;           // a game's points pass a byte: wide_rows instead
  std::vector<int16> wide_rows;
  int8 team_index[kGames][kTeams] = {};  // a winner's place among the game's candidates
};

class TSampler {
 public:
  TSampler(const TTree& tree, const TGroups& groups, const TSampleRows& rows,
           const TNextGames& next);
  // Draws count outcomes of the given block and drawing (seeded or uniform)
  // and records in tally who finishes first in each, and by the winners of
  // the next games.
  void draw(uint64 seed, uint64 block, bool seeded, int count, TTally& tally);

 private:
  void add_loser_points(const int8* winner, int16* totals) const;
  const TTree& tree_;
  const TGroups& groups_;
  const TSampleRows& rows_;
  const TNextGames& next_;
  std::vector<int8> bottom_up_;  // open games, first round first
  std::vector<int16> totals_;    // rows_.padded of them
};

}  // namespace chances_detail
