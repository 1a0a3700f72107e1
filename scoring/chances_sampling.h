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

class TSampler {
 public:
  TSampler(const TTree& tree, const TGroups& groups);
  // Draws count outcomes of the given block and drawing (seeded or uniform)
  // and records in tally who finishes first in each.
  void draw(uint64 seed, uint64 block, bool seeded, int count, TTally& tally);

 private:
  const TTree& tree_;
  const TGroups& groups_;
  std::vector<int8> bottom_up_;  // open games, first round first
  // The groups' live picks and totals, each row padded with no picks to a
  // whole number of lanes, so that the adds of a game run without a tail.
  int padded_ = 0;
  std::vector<int8> picks_;
  std::vector<int16> totals_;
};

}  // namespace chances_detail
