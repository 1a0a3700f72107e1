// What the standings panel adds to the standings once the open games are
// played out: each entry's chance of finishing first, its best and worst
// place and, for an entry that can no longer win, why not. Worked out away
// from the interface thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/bracket.h"
#include "scoring/chances.h"
#include "scoring/pool_standings.h"

// The panel plays every outcome out while 2^open games times (the entries
// and kPanelOutcomeCost) is at most kPanelExactWorkPerThread for each thread
// it runs on, about a second's work: 21 open games for 1000 entries on two
// threads, 23 on eight (measured with best and worst places); it samples
// beyond. An outcome costs about as much as this many entries whatever their
// number.
constexpr double kPanelExactWorkPerThread = 1048576.0 * 1024;  // 2^20 x 1024
constexpr int kPanelOutcomeCost = 24;
// Outcomes drawn by each of the two samplings when the panel samples.
constexpr std::uint64_t kPanelSamples = 200'000;

// Whether the panel plays out every outcome of open games for entries on
// threads, with exact_work of it for each thread.
bool panel_chances_exact(int open_games, std::size_t entries, int threads,
                         double exact_work = kPanelExactWorkPerThread);

// Of each ranked entry of standings (scored against key) that cannot win: the
// first entry ranked above it that is ahead of it in every outcome, or -1.
// Those that finish first in some outcome of chances (when given, in the
// order of standings) are not looked at. Only under the default points; empty
// otherwise.
std::vector<int> always_ahead(const int16 key[][kSlots], const TPoolStandings& standings,
                              const TChancesResult* chances = nullptr);

// The chances of the ranked entries of standings under key, exact or sampled
// as panel_chances_exact says, on threads (0: every processor); cancelled
// once stop is set, with the expected winnings of a pool that pays out.
// every_outcome plays every outcome out whatever it costs (up to
// kMaxExactGames), without places or expected winnings: the pass after a
// sampled one that settles who can still win (see keep_expected).
TChancesResult panel_chances(const int16 key[][kSlots], const TPoolStandings& standings,
                             const std::atomic<bool>* stop = nullptr, int threads = 0,
                             bool every_outcome = false,
                             double exact_work = kPanelExactWorkPerThread);
// The expected winnings of the sampled pass from, kept in to, the pass over
// every outcome after it (of the same entries, in the same order).
void keep_expected(const TChancesResult& from, TChancesResult& to);
// Whether a sampled result of entries on threads is followed by a pass
// playing every outcome out: while that is at most kPanelSettleWork times
// the work played out at once (about 8 s: 24 open games for 1000 entries on
// two threads, 26 on eight), up to kMaxExactGames.
constexpr double kPanelSettleWork = 8;
bool panel_settles_later(const TChancesResult& sampled, std::size_t entries, int threads,
                         double exact_work = kPanelExactWorkPerThread);
