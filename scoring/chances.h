// Who can still win the pool: every entry's chance of finishing first over the
// outcomes of the open games, its best and worst place, the teams it needs and
// the champions of the outcomes it wins.
//
// Up to kMaxExactGames open games every outcome is played out (exactly, with
// pruning); above that, or when asked, outcomes are sampled, unless an exact
// run is asked for (up to kMaxExactBeyondGames, for runs in shards over many
// machines). Every figure is the same whatever the number of threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/bracket.h"
#include "core/pool_rules.h"

// Open games up to which every outcome is played out.
constexpr int kMaxExactGames = 31;
// Open games up to which every outcome is played out when asked
// (TChancesOptions::exact_beyond). Counts are 64 bits wide, so 2^63 outcomes
// would fit; but at about 3.7 * 10^7 outcomes a thread-second (1000 entries,
// 33 open games) 2^55 outcomes already take some 270,000 thread-hours (4096
// machines of 64 threads for an hour), and each open game more doubles it.
constexpr int kMaxExactBeyondGames = 55;
// Open games up to which an exact run also finds best and worst places: every
// size played out exactly. The search for every entry's extremes grows more
// slowly than the walk for first place: for 1000 entries on two threads, on a
// shared machine, 29 open games took 32 s with places, 30 took 69 s, and 31
// took 104 to 117 s with places against 84 to 116 s without.
constexpr int kMaxPlaceGames = 31;
constexpr int kUnknownPlace = -1;
// The most outcomes a sampled run draws by each of its two samplings: the
// blocks of outcomes it shares out are counted in an int. More are taken as
// this many.
constexpr std::uint64_t kMaxSamples = 274'877'906'688;  // 2^38 - 256

// Chances are worked out for every pool whose totals stay within
// kChancesMaxTotal; callers refuse the others. Every bonus is played out by
// the fast engine, places included, and the payouts of an exact run by a
// walk of their own (see chances_payout_walk.h). The payouts with tied
// totals ranked by the final's total or of a sampled run come from playing
// out every outcome plainly (see chances_playout.h), sampled beyond its
// bound.
constexpr int kChancesMaxTotal = 16000;
// Whether the chances count a pool's rules: every bonus, and every total the
// rules allow within kChancesMaxTotal.
bool chances_count_rules(const TPoolRules& rules);
// Whether the chances' figures are the pool's: its rules counted, and tied
// totals not ranked by the final's total (real_total, or kNoTieBreak while
// unknown), which the chances leave tied (the expected winnings rank them).
bool chances_count_pool(const TPoolRules& rules, int real_total);

struct TChancesOptions {
  // The pool's rules: the points of each round and the bonus (see
  // chances_count_rules).
  TPoolRules rules;
  // Worker threads; 0 takes the processors this process may run on. At
  // least one is used.
  int threads = 0;
  // Best and worst place of each entry (exact runs with at most kMaxPlaceGames open).
  bool places = true;
  // The rooting guide: each contender's chance by the winner of every next
  // game (TEntryChances::rooting). It adds about a quarter to the walk.
  bool rooting = true;
  // Sample even when every outcome could be played out (for checking the estimate).
  bool force_sampling = false;
  // Play out every outcome beyond kMaxExactGames open games too, up to
  // kMaxExactBeyondGames (sampled beyond): for a run in shards over many
  // machines. Places stay unknown there.
  bool exact_beyond = false;
  // Find places by the search for each entry even where playing out every
  // outcome for every entry costs less (for checking one against the other).
  bool force_place_search = false;
  // Outcomes drawn when sampling: this many uniformly for the coin-flip chances
  // and as many again by the seeded odds for the seeded chances (1 to
  // kMaxSamples).
  std::uint64_t samples = 1'000'000;
  // The same seed gives the same figures, whatever the thread count.
  std::uint64_t seed = 1;
  // Called on the calling thread every 50 ms or so and once at the end, with
  // the fraction of the work done and the outcomes played out (or sampled).
  std::function<void(double fraction, std::uint64_t outcomes_done)> progress;
  // Set to stop the run; it returns within about 0.1 s, marked cancelled.
  const std::atomic<bool>* cancel = nullptr;
  // Work out the expected winnings when the rules have a fee and payouts,
  // tied totals ranked by the tie-breaker against real_total (the final's
  // total points, or kNoTieBreak while unknown).
  bool expected = false;
  int real_total = kNoTieBreak;
};

// A team that wins its game of round (index 0 to 5) in every outcome where the
// entry finishes first, alone or tied. Only the deepest such round of each team
// is given: the team then wins its open games of the earlier rounds too.
struct TNeed {
  int team = 0;
  int round = 0;
};

// A champion of the outcomes where the entry finishes first, alone or tied.
struct TChampionCount {
  int team = 0;
  std::uint64_t outcomes = 0;
};

// An open game whose two teams are known: one of the next games to be played.
struct TNextGame {
  int game = 0;    // 0 to 62 in the entry file's order: round by round, top to bottom
  int team_a = 0;  // the team from the game's upper feeder, as drawn
  int team_b = 0;
};

// An entry's chance of finishing first, alone or tied, if team A (B) wins a
// next game: percent of the outcomes in which that team wins it, each open
// game a coin flip, and by the seeded odds given that it wins.
struct TRootingChance {
  double chance_if_a = 0;
  double chance_if_b = 0;
  double seeded_if_a = 0;
  double seeded_if_b = 0;
};

struct TEntryChances {
  int total = 0;      // points now
  int max_total = 0;  // points now and of every open game whose picked team is alive
  // Competition places (1 + entries with a strictly higher total) over the
  // outcomes, or kUnknownPlace when not found.
  int best_place = kUnknownPlace;
  int worst_place = kUnknownPlace;
  std::uint64_t won_alone = 0;   // outcomes where it finishes first alone
  std::uint64_t tied_first = 0;  // outcomes where it ties for first with others
  // Percent of the outcomes, each open game a coin flip.
  double chance = 0;
  double tie_chance = 0;
  // Percent when a team of seed a beats one of seed b with probability b / (a + b).
  double seeded_chance = 0;
  double seeded_tie_chance = 0;
  // Empty unless the entry finishes first in some outcome. Needs: by round
  // (deepest first), then team. Champions: most outcomes first, then team.
  std::vector<TNeed> needs;
  std::vector<TChampionCount> champions;
  // By next game (as in TChancesResult::next_games); empty unless the entry
  // finishes first in some outcome.
  std::vector<TRootingChance> rooting;
  // Expected winnings in currency units: the mean payout over the outcomes,
  // each open game a coin flip, and by the seeded odds; 0 without payouts.
  double expected = 0;
  double seeded_expected = 0;
};

struct TChancesResult {
  int open_games = 0;
  // Outcomes played out (2^open_games) when exact; outcomes drawn by each of
  // the two samplings when estimated.
  std::uint64_t outcomes = 0;
  bool exact = true;
  bool places_known = false;
  // Stopped by the cancel flag: only total and max_total are filled in.
  bool cancelled = false;
  // Estimated runs: half the width of a 95% interval of any chance, in
  // percentage points (normal approximation at 50%); 0 when exact.
  double margin = 0;
  std::vector<TNextGame> next_games;   // by game
  std::vector<TEntryChances> entries;  // in the order of the entries given
  // The expected winnings were worked out (options.expected with a fee and
  // payouts): over every outcome when payouts_exact, else over
  // payout_outcomes drawn by each of the two samplings.
  bool payouts = false;
  bool payouts_exact = true;
  std::uint64_t payout_outcomes = 0;
};

// Plays out the open games of key (winners, -1 where open) for the picks of
// entries. The key is taken as the program read it (through the pick rules,
// once), as the scoring run scores it: a game whose winner it holds is
// decided and scores as in the standings, even where a game that feeds it is
// still open (the key entered ahead of order): only the empty games are open.
// A winner outside the range of its game counts as open. Picks outside 0 to
// 63 count as no pick.
//
// The open games of key as compute_chances counts them.
int chances_open_games(const int16 key[][kSlots]);

// Exact runs play out all 2^n outcomes; places are found when asked and n <=
// kMaxPlaceGames: by playing out every outcome for every entry while that is
// cheap (about 2^33 entry outcomes) and the rules give no bonus by the
// loser, else by a search for each entry. Sampled runs (n > kMaxExactGames
// without exact_beyond, n > kMaxExactBeyondGames, or force_sampling) estimate
// counts and chances, leave places unknown, and give needs and champions of
// the sampled outcomes only. The rooting guide comes from the same walk (or
// the same samples). The expected winnings of an exact run come from a
// second walk of every outcome, for the paid places, where
// chances_count_pool holds; else from the plain play-out.
TChancesResult compute_chances(const int16 key[][kSlots], std::span<const TEntry> entries,
                               const TChancesOptions& options = {});
