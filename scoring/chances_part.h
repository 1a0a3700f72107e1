// A run of the chances engine over a slice of its work items, and the figures
// worked out from the parts of a run.
//
// An exact run's work items are the walk's first choices (TItems); a
// sampled run's are the blocks of its two drawings; the place searches' are
// the groups. Slice k of n takes the items whose number leaves k - 1 over
// when divided by n. What a part holds adds up over the parts to what one
// run over every item holds: its counts are integers, and so are the seeded
// sums of an exact run (each item's in fixed point, see TSeededSums), added
// in any order; places are the least and most found. So the figures of the
// parts of a run are those of one run, to the bit.
#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "core/bracket.h"
#include "scoring/chances.h"
#include "scoring/chances_payout_walk.h"
#include "scoring/chances_walk.h"

namespace chances_detail {

struct TSlice {
  int index = 1;  // 1 to count; 0 for none
  int count = 1;
  bool holds(std::size_t item) const {
    return static_cast<int>(item % static_cast<std::size_t>(count)) == index - 1;
  }
  // How many of items the slice holds, and the i-th of them.
  std::size_t size(std::size_t items) const {
    const std::size_t first = static_cast<std::size_t>(index) - 1;
    return index < 1 || first >= items ? 0 : (items - first - 1) / count + 1;
  }
  std::size_t item(std::size_t i) const {
    return static_cast<std::size_t>(index) - 1 + i * static_cast<std::size_t>(count);
  }
};

// How the places of an exact run are found.
enum class TPlaceWay {
  None,         // not asked for, or not found at this size
  Sweep,        // every outcome for every group
  SweepSearch,  // the worst by the sweep, the best by a search for each group
  Search,       // a search for each group
  Beyond,       // a group too large for the search: places unknown
};

struct TRunPart {
  // The run, the same in every part of it.
  int open_games = 0;
  bool exact = true;
  TPlaceWay places = TPlaceWay::None;
  bool rooting = false;
  std::uint64_t items = 0;  // work items of the walk or the drawings
  int groups = 0;           // distinct brackets over the open games
  int next_games = 0;
  std::uint64_t samples = 0;  // sampled runs: outcomes drawn by each drawing, and the seed
  std::uint64_t seed = 0;
  // What the slice found. Exact: the walk's counts and seeded sums.
  // Sampled: the uniform drawing, then the seeded one.
  TTally tally;
  TTally seeded;
  TSeededSums masses;
  // Exact runs with payouts the payout walk counts: each group's payouts.
  bool payouts = false;
  TPayoutSums payout_sums;
  // Per group: the best and worst places found (INT_MAX and 0 where none).
  std::vector<int> best, worst;
};

// The work items an exact run of tree aims at: about kItemTarget up to
// kMaxExactGames open games; beyond, about one for every 2^21 outcomes, for
// runs spread over many machines.
std::uint64_t item_target(const TTree& tree);

// Plays out (or draws) slice of the run of entries against key into part.
// An exact run's items aim at items (0: item_target). False when cancelled.
bool run_part(const int16 key[][kSlots], std::span<const TEntry> entries,
              const TChancesOptions& options, TSlice slice, TRunPart& part,
              std::uint64_t items = 0);

// Adds other, a part of the same run, to part.
void add_part(TRunPart& part, TRunPart&& other);

// The figures of the run of which part holds every item (the parts added).
TChancesResult part_result(const int16 key[][kSlots], std::span<const TEntry> entries,
                           const TPoolRules& rules, const TRunPart& part);

// What a run adds to result after its walk or drawings, from the plain
// play-out of the whole (chances_playout.h), which no part splits: the
// payouts the payout walk does not count (ties ranked by the final's total,
// sampled runs). Cancelled, it leaves only the totals and most, marked so.
void add_plain_playout(const int16 key[][kSlots], std::span<const TEntry> entries,
                       const TChancesOptions& options, TChancesResult& result);

}  // namespace chances_detail
