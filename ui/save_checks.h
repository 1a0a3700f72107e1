// What may be a slip in an entry about to be saved: the names or the picks
// of another entry of the pool, or games without a pick. Any of them can be
// meant, so they are asked about, never refused.
#pragma once

#include <string>
#include <vector>

#include "core/bracket.h"

struct TSaveConcerns {
  std::vector<std::string> same_names;  // entry files with both names equal
  std::vector<std::string> same_picks;  // entry files with every pick equal
  int empty_picks = 0;                  // games without a pick
  bool any() const { return !same_names.empty() || !same_picks.empty() || empty_picks > 0; }
};

// The concerns of saving entry into the pool folder, whose entry file own
// (empty: none) is the one being saved, so not another entry.
TSaveConcerns save_concerns(const std::string& folder, const TEntry& entry, const std::string& own);
// The question that tells of them, ending "Do you want to save it anyway?".
std::string save_concerns_text(const TSaveConcerns& concerns, const TEntry& entry);
