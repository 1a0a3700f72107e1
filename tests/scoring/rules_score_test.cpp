// Scoring under a pool's rules: each bonus on single games, whole brackets
// against a plain rescoring, the points still to be won, and the default
// rules scoring as the program always has.
#include "scoring/rules_score.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/brackets.h"

namespace {

TPoolRules with(TBonus bonus, std::array<int, kRounds> points = {1, 2, 4, 8, 16, 32}) {
  TPoolRules rules;
  rules.bonus = bonus;
  rules.points = points;
  return rules;
}

TEntryScore scored(const TPoolRules& rules, const TPicks& entry, const TPicks& key) {
  TPicks picks;
  std::memcpy(picks, entry, sizeof picks);
  return score_picks(rules, picks, key);
}

// The points of a bracket by the rules' words, game by game: a pick equal to
// the key's winner earns its round's points and the bonus, the loser being
// the other team that played the game.
int plain_points(const TPoolRules& rules, const TPicks& entry, const TPicks& key, int r, int j) {
  const int w = key[r][j];
  if (w < 0 || entry[r][j] != w) return 0;
  const int p = rules.points[r];
  int loser = -1;
  bool picked = true;
  if (r == 0) {
    loser = w == 2 * j ? 2 * j + 1 : 2 * j;
  } else {
    for (int f = 2 * j; f <= 2 * j + 1; ++f) {
      const int t = key[r - 1][f];
      if (t >= 0 && t != w) {
        loser = t;
        picked = entry[r - 1][f] == t;
      }
    }
  }
  const int ws = team_seed(w);
  const int ls = loser < 0 ? 0 : team_seed(loser);
  const bool upset = loser >= 0 && ws > ls;
  switch (rules.bonus) {
    case TBonus::None:
      return p;
    case TBonus::Seed:
      return p + ws;
    case TBonus::SeedDiff:
      return upset && picked ? p + ws - ls : p;
    case TBonus::RelaxedSeedDiff:
      return upset ? p + ws - ls : p;
    case TBonus::SeedTimes:
      return p * ws;
    case TBonus::UpsetTimes:
      return upset ? (p * ws + ls - 1) / ls : p;
  }
  return 0;
}

constexpr TBonus kBonuses[] = {TBonus::None,      TBonus::Seed,       TBonus::SeedDiff,
                               TBonus::SeedTimes, TBonus::UpsetTimes, TBonus::RelaxedSeedDiff};

TEST(RulesScore, EachBonusOnOneGame) {
  // Team 4 is seed 5, team 5 seed 12, team 7 seed 13, team 15 seed 15,
  // team 32 seed 1.
  const struct {
    TBonus bonus;
    int round;
    int winner;
    int loser;
    bool loser_picked;  // the entry had the loser in the game too
    int points;
  } cases[] = {
      // A 12-over-5 upset in round 1.
      {TBonus::None, 0, 5, 4, true, 1},
      {TBonus::Seed, 0, 5, 4, true, 13},
      {TBonus::SeedDiff, 0, 5, 4, true, 8},
      {TBonus::RelaxedSeedDiff, 0, 5, 4, true, 8},
      {TBonus::SeedTimes, 0, 5, 4, true, 12},
      {TBonus::UpsetTimes, 0, 5, 4, true, 3},  // 12 / 5 rounded up
      // The favourite wins.
      {TBonus::Seed, 0, 4, 5, true, 6},
      {TBonus::SeedDiff, 0, 4, 5, true, 1},
      {TBonus::RelaxedSeedDiff, 0, 4, 5, true, 1},
      {TBonus::SeedTimes, 0, 4, 5, true, 5},
      {TBonus::UpsetTimes, 0, 4, 5, true, 1},
      // Round 2, 13 over 5, the entry right or wrong about the loser.
      {TBonus::SeedDiff, 1, 7, 4, true, 10},
      {TBonus::SeedDiff, 1, 7, 4, false, 2},
      {TBonus::RelaxedSeedDiff, 1, 7, 4, false, 10},
      {TBonus::UpsetTimes, 1, 7, 4, false, 6},  // 26 / 5 rounded up
      {TBonus::SeedTimes, 1, 7, 4, false, 26},
      {TBonus::Seed, 1, 7, 4, false, 15},
      // The final, 15 over 1.
      {TBonus::SeedDiff, 5, 15, 32, true, 46},
      {TBonus::SeedDiff, 5, 15, 32, false, 32},
      {TBonus::UpsetTimes, 5, 15, 32, false, 480},
      {TBonus::SeedTimes, 5, 32, 15, true, 32},
      {TBonus::RelaxedSeedDiff, 5, 32, 15, true, 32},
  };
  for (const auto& c : cases) {
    TPicks key, entry;
    clear_picks(key);
    clear_picks(entry);
    carry(key, c.winner, c.round);
    carry(entry, c.winner, c.round);
    if (c.round > 0) {
      carry(key, c.loser, c.round - 1);
      carry(entry, c.loser ^ (c.loser_picked ? 0 : 1), c.round - 1);
    }
    const TPoolRules rules = with(c.bonus);
    const TEntryScore s = scored(rules, entry, key);
    EXPECT_EQ(s.round[c.round], c.points)
        << bonus_name(c.bonus) << " round " << c.round << " " << c.winner << " over " << c.loser;
    EXPECT_EQ(s.round[c.round],
              plain_points(rules, entry, key, c.round, c.winner >> (c.round + 1)));
    EXPECT_LE(c.points, largest_game_points(rules, c.round));
  }
}

TEST(RulesScore, WholeBracketsScoreAsThePlainRescoring) {
  const std::array<int, kRounds> point_sets[] = {{1, 2, 4, 8, 16, 32}, {3, 5, 0, 13, 21, 1000}};
  for (const auto& points : point_sets) {
    for (const TBonus bonus : kBonuses) {
      const TPoolRules rules = with(bonus, points);
      for (unsigned seed = 1; seed <= 40; ++seed) {
        TPicks entry, key;
        varied_bracket(entry, seed);
        varied_bracket(key, seed * 7919u);
        // Some keys decided only so far, one ahead of order (a final
        // winner with a semi-final open).
        for (int r = static_cast<int>(seed % 7); r < kRounds; ++r)
          for (int j = 0; j < kSlots; ++j) key[r][j] = -1;
        if (seed % 5 == 0) key[4][1] = -1;
        const TEntryScore s = scored(rules, entry, key);
        int total = 0;
        for (int r = 0; r < kRounds; ++r) {
          int round = 0;
          for (int j = 0; j < games_in_round(r); ++j)
            round += plain_points(rules, entry, key, r, j);
          EXPECT_EQ(s.round[r], round) << bonus_name(bonus) << " seed " << seed << " round " << r;
          total += round;
        }
        EXPECT_EQ(s.total, total);
        EXPECT_LE(s.total + s.remaining, largest_total(rules));
        // An entry whose every pick comes true reaches its maximum, for a
        // bonus that the entry's own bracket settles.
        if (bonus == TBonus::RelaxedSeedDiff || bonus == TBonus::UpsetTimes || seed % 5 == 0)
          continue;
        TPicks played;
        std::memcpy(played, key, sizeof played);
        for (int r = 0; r < kRounds; ++r)
          for (int j = 0; j < games_in_round(r); ++j)
            if (played[r][j] == -1) played[r][j] = entry[r][j];
        bool consistent = true;
        for (int r = 1; r < kRounds; ++r)
          for (int j = 0; j < games_in_round(r); ++j)
            consistent = consistent && (played[r][j] == played[r - 1][2 * j] ||
                                        played[r][j] == played[r - 1][2 * j + 1]);
        if (consistent) EXPECT_EQ(scored(rules, entry, played).total, s.total + s.remaining);
      }
    }
  }
}

TEST(RulesScore, RemainingPointsCountTheBestLoserThatCanStillComeThrough) {
  // The entry has team 7 (seed 13) over team 4 (seed 5) in round 2; round 1
  // is played: 4 and 7 won.
  TPicks entry, key;
  clear_picks(entry);
  clear_picks(key);
  carry(entry, 7, 1);
  carry(entry, 4, 0);
  carry(key, 4, 0);
  carry(key, 7, 0);
  EXPECT_EQ(scored(with(TBonus::SeedDiff), entry, key).remaining, 2 + 13 - 5);
  EXPECT_EQ(scored(with(TBonus::UpsetTimes), entry, key).remaining, 6);
  // Round 1 of the upper game still open: 5 (seed 12) may come through
  // instead; seed-diff counts only the loser the entry has.
  key[0][2] = -1;
  EXPECT_EQ(scored(with(TBonus::SeedDiff), entry, key).remaining, 1 + 10);
  EXPECT_EQ(scored(with(TBonus::RelaxedSeedDiff), entry, key).remaining, 1 + 2 + 13 - 5);
  EXPECT_EQ(scored(with(TBonus::SeedTimes), entry, key).remaining, 5 + 2 * 13);
  // Entered ahead of order: round 2 decided for 7 while its loser (4 or 5)
  // is still open. The pick has the round's points (beside round 1's
  // 1 + 13 - 4 over 6); its bonus is still to be won: 13 - 5 over 4 (the
  // loser the entry has), 13 - 12 over 5.
  key[1][1] = 7;
  const TEntryScore diff = scored(with(TBonus::SeedDiff), entry, key);
  EXPECT_EQ(diff.total, 10 + 2);
  EXPECT_EQ(diff.remaining, 1 + 8);
  EXPECT_EQ(scored(with(TBonus::RelaxedSeedDiff), entry, key).remaining, 1 + 8);
  EXPECT_EQ(scored(with(TBonus::UpsetTimes), entry, key).remaining, 1 + 6 - 2);
}

TEST(RulesScore, TheDefaultRulesScoreAsAlways) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    TPicks entry, key;
    varied_bracket(entry, seed);
    varied_bracket(key, seed + 1000);
    for (int r = static_cast<int>(seed % 7); r < kRounds; ++r)
      for (int j = 0; j < kSlots; ++j) key[r][j] = -1;
    TPicks plain;
    std::memcpy(plain, entry, sizeof plain);
    const TEntryScore d = score_picks(plain, key);
    const TEntryScore s = scored(TPoolRules{}, entry, key);
    EXPECT_EQ(std::memcmp(s.round, d.round, sizeof d.round), 0);
    EXPECT_EQ(s.total, d.total);
    EXPECT_EQ(s.remaining, d.remaining);
    // The same points through the rules' own path: every figure doubled.
    const TEntryScore twice = scored(with(TBonus::None, {2, 4, 8, 16, 32, 64}), entry, key);
    EXPECT_EQ(twice.total, 2 * d.total);
    EXPECT_EQ(twice.remaining, 2 * d.remaining);
    EXPECT_EQ(twice.final_pick, d.final_pick);
    EXPECT_EQ(twice.runup_pick, d.runup_pick);
  }
}

}  // namespace
