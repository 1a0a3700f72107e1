// Who can still win, and what each entry can expect to take of the pot, by
// playing out the outcomes of the open games one by one: every entry's total
// kept as the games are decided, and the entries ranked in each outcome. It
// counts what the chances engine does not: the payouts under the
// tie-breaker once the final's total is known, and of sampled runs.
//
// Exact while the outcomes times the entries stay within kPlayoutBudget;
// beyond, outcomes are drawn (uniformly for the coin-flip figures, by the
// seeded odds for the seeded ones). The figures are the same whatever the
// number of threads.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/bracket.h"
#include "scoring/chances.h"

// Outcomes times entries up to which every outcome is played out: about a
// second on two threads.
constexpr double kPlayoutBudget = 268435456.0;  // 2^28

// What the play-out gives each entry.
struct TPlayoutEntry {
  int total = 0;
  // The most it reaches in any outcome (exact runs); sampled, the scoring's
  // bound of the points still to be won, or more where a draw went beyond.
  int max_total = 0;
  std::uint64_t won_alone = 0;  // outcomes (or draws) where it is first alone
  std::uint64_t tied_first = 0;
  double seeded_alone = 0;  // seeded probability (or share of the seeded draws)
  double seeded_tied = 0;
  int best_place = kUnknownPlace;  // exact runs only
  int worst_place = kUnknownPlace;
  double expected_cents = 0;  // mean payout, coin flips
  double seeded_expected_cents = 0;
};

struct TPlayout {
  int open_games = 0;
  bool exact = true;
  bool cancelled = false;
  // 2^open_games when exact, else the draws of each of the two samplings.
  std::uint64_t outcomes = 0;
  std::vector<TPlayoutEntry> entries;  // in the order of the entries given
};

// Plays out the open games of key (taken as compute_chances takes it) for
// entries under options.rules; tied totals are ranked by the tie-breaker
// against real_total (kNoTieBreak while unknown). Payouts are worked out when
// the rules have a fee. options.threads, samples, seed, cancel and
// force_sampling count as for compute_chances.
TPlayout play_out(const int16 key[][kSlots], std::span<const TEntry> entries,
                  const TChancesOptions& options, int real_total);

// Whether play_out plays out every outcome of open games for entries.
bool playout_exact(int open_games, std::size_t entries);
