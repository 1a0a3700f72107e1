/*
 * Plays out each combination of open-game winners and tallies what happens to the entries. The key
 * is copied and cleaned first, and the bits of a counter then choose the winners of its open
 * games, so bit i means the same game in the single-outcome and the full search. Every entry is
 * scored in each outcome before places and ties are judged, since both depend on the whole pool.
 * The comparison functions hold another result against such tallies, exactly or within a margin.
 */
#include "scoring/chances_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/pick_rules.h"
#include "scoring/entry_score.h"
#include "scoring/rules_score.h"

namespace {

// The total of an entry as the scoring run has it for winners.
int score(const TEntry& e, const int16 winners[][kSlots], const TPoolRules& rules) {
  // A copy is scored, so the entry, used again for the next outcome, stays as it was given.
  int16 picks[kRounds][kSlots];
  std::copy(&e.picks[0][0], &e.picks[0][0] + kRounds * kSlots, &picks[0][0]);
  return score_picks(rules, picks, winners).total;
}

// The key as the scoring run scores it: as read, a winner out of its slot's
// range aside; and its open games, first round first.
struct TReadKey {
  explicit TReadKey(const int16 given[][kSlots]) {
    std::copy(&given[0][0], &given[0][0] + kRounds * kSlots, &key[0][0]);
    // Cleared before the open games are listed, so a game with an out-of-range winner is played
    // out like an open one.
    clear_out_of_range_picks(key);
    // The order matters to play_outcome: a game's feeders lie in the round before and must have
    // their winners by the time it is played.
    for (int r = 0; r < kRounds; ++r)
      for (int j = 0; j < games_in_round(r); ++j)
        if (key[r][j] < 0) open.push_back({r, j});
  }
  int16 key[kRounds][kSlots];
  std::vector<std::pair<int, int>> open;
};

// The winners of outcome: open game i won by the team from its second feeder
// when bit i is set. Returns the seeded probability of the outcome.
double play_outcome(const TReadKey& read, std::uint64_t outcome, int16 winners[][kSlots],
                    std::uint64_t* won = nullptr) {
  for (int r = 0; r < kRounds; ++r) std::copy(read.key[r], read.key[r] + kSlots, winners[r]);
  double probability = 1;
  for (size_t i = 0; i < read.open.size(); ++i) {
    const auto [r, j] = read.open[i];
    const int a = r == 0 ? 2 * j : winners[r - 1][2 * j];
    const int b = r == 0 ? 2 * j + 1 : winners[r - 1][2 * j + 1];
    // Outcome 5 is binary 101: open games 0 and 2 go to the second feeder's team, game 1 to the
    // first.
    const bool second = outcome >> i & 1;
    const int winner = second ? b : a, loser = second ? a : b;
    // The loser's seed is on top, so seed 1 beats seed 16 with 16 / 17 and loses with 1 / 17. The
    // factors multiply over the open games.
    probability *= static_cast<double>(team_seed(loser)) / (team_seed(winner) + team_seed(loser));
    winners[r][j] = static_cast<int16>(winner);
    // One bit per team, so team numbers must stay below 64. Only open games are marked, and the
    // bits are added to what won holds, so the caller passes it zeroed.
    if (won) won[r] |= std::uint64_t{1} << winner;
  }
  return probability;
}

}  // namespace

std::vector<int> reference_places(const int16 given[][kSlots], std::span<const TEntry> entries,
                                  std::uint64_t outcome, const TPoolRules& rules) {
  const TReadKey read(given);
  int16 winners[kRounds][kSlots];
  play_outcome(read, outcome, winners);
  std::vector<int> totals(entries.size()), places(entries.size(), 1);
  for (size_t e = 0; e < entries.size(); ++e) totals[e] = score(entries[e], winners, rules);
  // Equal totals share a place and the next one is skipped: 50, 50, 40 give places 1, 1, 3.
  for (size_t e = 0; e < entries.size(); ++e)
    for (size_t f = 0; f < entries.size(); ++f) places[e] += totals[f] > totals[e];
  return places;
}

TChancesResult reference_chances(const int16 given[][kSlots], std::span<const TEntry> entries,
                                 const TPoolRules& rules) {
  const TReadKey read(given);
  const auto& key = read.key;
  const int n = static_cast<int>(read.open.size());
  const size_t count = entries.size();

  TChancesResult result;
  result.open_games = n;
  // The shift needs n below 64. With no open game there is one outcome, the key as it stands, with
  // probability 1.
  result.outcomes = std::uint64_t{1} << n;
  result.places_known = true;
  result.entries.resize(count);
  // All bits set, because each winning outcome is ANDed in and the first one must pass through
  // unchanged.
  std::vector<std::uint64_t> needs(count * kRounds, ~std::uint64_t{0});
  std::vector<std::vector<std::uint64_t>> champions(count, std::vector<std::uint64_t>(kTeams));
  for (size_t e = 0; e < count; ++e) {
    TEntryChances& out = result.entries[e];
    // Scored against the key with its open games still undecided, so it is the total so far.
    out.total = score(entries[e], key, rules);
    out.max_total = 0;
    // Both starting places lie outside 1..count, so the first outcome replaces them.
    out.best_place = INT_MAX;
    out.worst_place = 0;
  }

  std::vector<int> totals(count);
  for (std::uint64_t outcome = 0; outcome < result.outcomes; ++outcome) {
    int16 winners[kRounds][kSlots];
    std::uint64_t won[kRounds] = {};
    const double probability = play_outcome(read, outcome, winners, won);
    // Starts below zero so that an outcome in which everyone scores 0 still has its leaders, tied
    // at 0.
    int top = -1, at_top = 0;
    for (size_t e = 0; e < count; ++e) {
      totals[e] = score(entries[e], winners, rules);
      top = std::max(top, totals[e]);
    }
    // Counted in a loop of its own, since the next one must already know whether the top is
    // shared.
    for (size_t e = 0; e < count; ++e) at_top += totals[e] == top;
    for (size_t e = 0; e < count; ++e) {
      TEntryChances& out = result.entries[e];
      int place = 1;
      for (size_t f = 0; f < count; ++f) place += totals[f] > totals[e];
      out.best_place = std::min(out.best_place, place);
      out.worst_place = std::max(out.worst_place, place);
      out.max_total = std::max(out.max_total, totals[e]);
      if (totals[e] != top) continue;
      if (at_top == 1) {
        ++out.won_alone;
        // Coin-flip chances come from the counts at the end; seeded ones must add up each
        // outcome's own probability, here in percentage points.
        out.seeded_chance += 100 * probability;
      } else {
        ++out.tied_first;
        out.seeded_tie_chance += 100 * probability;
      }
      // Keeps the teams that won an open game of round r in every outcome the entry won or shared:
      // {3, 8} and then {3, 9} leave {3}.
      for (int r = 0; r < kRounds; ++r) needs[e * kRounds + r] &= won[r];
      ++champions[e][winners[kRounds - 1][0]];
    }
  }

  for (size_t e = 0; e < count; ++e) {
    TEntryChances& out = result.entries[e];
    out.chance = 100.0 * static_cast<double>(out.won_alone) / static_cast<double>(result.outcomes);
    out.tie_chance =
        100.0 * static_cast<double>(out.tied_first) / static_cast<double>(result.outcomes);
    // An entry that never came first still has all its needs bits set and would list every team.
    if (out.won_alone + out.tied_first == 0) continue;
    // Deepest round first, each team once.
    bool listed[kTeams] = {};
    // A team needed in rounds 0, 1 and 2 is listed once, for round 2, which includes the earlier
    // wins.
    for (int r = kRounds - 1; r >= 0; --r)
      for (int t = 0; t < kTeams; ++t)
        if ((needs[e * kRounds + r] >> t & 1) && !listed[t]) {
          listed[t] = true;
          out.needs.push_back({t, r});
        }
    for (int t = 0; t < kTeams; ++t)
      if (champions[e][t]) out.champions.push_back({t, champions[e][t]});
    // Teams were added in ascending order, and the stable sort keeps that order between equal
    // counts.
    std::stable_sort(
        out.champions.begin(), out.champions.end(),
        [](const TChampionCount& a, const TChampionCount& b) { return a.outcomes > b.outcomes; });
  }
  return result;
}

std::string describe(const TEntryChances& e) {
  std::string s = "total " + std::to_string(e.total) + " max " + std::to_string(e.max_total) +
                  " places " + std::to_string(e.best_place) + ".." + std::to_string(e.worst_place) +
                  " alone " + std::to_string(e.won_alone) + " tied " +
                  std::to_string(e.tied_first) + " needs";
  // Round stays zero-based: team 5 needed in round 2 reads 5@2.
  for (const TNeed& n : e.needs) s += " " + std::to_string(n.team) + "@" + std::to_string(n.round);
  s += " champions";
  for (const TChampionCount& c : e.champions)
    s += " " + std::to_string(c.team) + "x" + std::to_string(c.outcomes);
  return s;
}

// Every figure of every entry; chances within tolerance (percentage points).
void expect_same(const TChancesResult& got, const TChancesResult& want, double tolerance,
                 const std::string& what) {
  ASSERT_EQ(got.open_games, want.open_games) << what;
  ASSERT_EQ(got.outcomes, want.outcomes) << what;
  ASSERT_EQ(got.places_known, want.places_known) << what;
  // Checked before the loop, which indexes both lists by the same i.
  ASSERT_EQ(got.entries.size(), want.entries.size()) << what;
  for (size_t i = 0; i < got.entries.size(); ++i) {
    const TEntryChances& g = got.entries[i];
    const TEntryChances& w = want.entries[i];
    const std::string where =
        what + ", entry " + std::to_string(i) + "\n got  " + describe(g) + "\n want " + describe(w);
    // The strings hold needs and champions in sequence, so a different order fails as well as a
    // different figure.
    EXPECT_EQ(describe(g), describe(w)) << where;
    EXPECT_NEAR(g.chance, w.chance, tolerance) << where;
    EXPECT_NEAR(g.tie_chance, w.tie_chance, tolerance) << where;
    EXPECT_NEAR(g.seeded_chance, w.seeded_chance, tolerance) << where;
    EXPECT_NEAR(g.seeded_tie_chance, w.seeded_tie_chance, tolerance) << where;
  }
}

void expect_within_margin(const TChancesResult& estimate, const TChancesResult& want,
                          const std::string& what) {
  ASSERT_EQ(estimate.entries.size(), want.entries.size()) << what;
  for (size_t i = 0; i < want.entries.size(); ++i) {
    const TEntryChances& e = estimate.entries[i];
    const TEntryChances& x = want.entries[i];
    EXPECT_EQ(e.total, x.total) << what << ", sampled, entry " << i;
    EXPECT_EQ(e.max_total, x.max_total) << what << ", sampled, entry " << i;
    // With a margin of 4.9 points the estimate may be 9.8 away. Places, needs and tie chances are
    // not compared for a sampled run.
    EXPECT_NEAR(e.chance, x.chance, 2 * estimate.margin) << what << ", sampled, entry " << i;
    EXPECT_NEAR(e.seeded_chance, x.seeded_chance, 2 * estimate.margin)
        << what << ", sampled, entry " << i;
  }
}
