// The standings of a pool folder read as they stand: every entry file found,
// scored against the key and ranked, and nothing written; and who can still
// win, against the outcomes a scoring run plays out.
#include "scoring/pool_standings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/entry_file.h"
#include "scoring/scoring_run.h"
#include "support/brackets.h"

namespace {

// Every file of the folder and its bytes.
std::vector<std::pair<std::string, std::string>> snapshot(const TestFolder& pool) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& name : pool.files()) out.emplace_back(name, pool.read(name));
  return out;
}

TEST(PoolStandings, LinksLeftOutByTheSearchAreNamed) {
  // A link to nothing, to a folder, or to an entry counted already cannot be
  // counted; the panel says which, as a scoring run does, rather than leave
  // them out without a word.
  TestFolder pool;
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "SMITH", "ANN", p);
  ASSERT_EQ(symlink("ENTRY000.QVR", (pool.dir() + "/ENTRY001.QVR").c_str()), 0);
  ASSERT_EQ(symlink("gone/ENTRY.QVR", (pool.dir() + "/ENTRY002.QVR").c_str()), 0);
  ASSERT_EQ(symlink(".", (pool.dir() + "/ENTRY003.QVR").c_str()), 0);
  const TPoolStandings s = read_pool_standings(pool.dir());
  ASSERT_EQ(s.entries.size(), 1u);
  EXPECT_EQ(s.unreadable,
            (std::vector<std::string>{"ENTRY001.QVR", "ENTRY002.QVR", "ENTRY003.QVR"}));
}

TEST(PoolStandings, ThePoolsRulesScoreRankAndPay) {
  TestFolder pool;
  TPicks key, p;
  first_team_key(key, 1);  // round 1: the first team of every game won
  write_key(pool, key);
  first_team_bracket(p);
  // Three entries tied on points, told apart by their guesses of the final's
  // total; one lower.
  const struct {
    const char* file;
    const char* last;
    int guess;
  } entries[] = {{"ENTRY000.QVR", "ADAMS", 150},
                 {"ENTRY001.QVR", "BAKER", 140},
                 {"ENTRY002.QVR", "COLE", -1},
                 {"ENTRY003.QVR", "DUNN", 146}};
  for (const auto& e : entries) {
    TEntry entry;
    std::snprintf(entry.last_name, sizeof entry.last_name, "%s", e.last);
    std::memcpy(entry.picks, p, sizeof p);
    entry.tie_break = e.guess;
    pool.write(e.file, format_entry(e.file, entry));
  }
  TEntry lower;
  std::snprintf(lower.last_name, sizeof lower.last_name, "EVANS");
  varied_bracket(lower.picks, 3);
  pool.write("ENTRY004.QVR", format_entry("ENTRY004.QVR", lower));
  pool.write("POOL.QVS",
             "points = 3,2,4,8,16,32\nbonus = seed\ntie-breaker = final-total\nfee = 10\n"
             "payouts = 50,30,20\n");

  // The real total not known yet: the four stay tied and share the money of
  // places 1 to 4 (all of it) of a pot of 5 x 10.
  TPoolStandings s = read_pool_standings(pool.dir());
  ASSERT_TRUE(s.settings_error.empty()) << s.settings_error;
  ASSERT_EQ(s.entries.size(), 5u);
  // Round 1 under these rules: 32 games of 3 points and the winner's seed.
  int seeds = 0;
  for (int j = 0; j < 32; ++j) seeds += team_seed(2 * j);
  EXPECT_EQ(s.entries[0].score.total, 32 * 3 + seeds);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.entries[i].place, 1) << i;
    EXPECT_DOUBLE_EQ(s.entries[i].payout_cents, 5000.0 / 4) << i;
  }
  EXPECT_EQ(s.entries[4].place, 5);
  EXPECT_DOUBLE_EQ(s.entries[4].payout_cents, 0);
  // Who can still win is played out under these points and bonus too.
  EXPECT_EQ(s.entries[0].can_win, TCanWin::Yes);

  // The real total 143: BAKER and DUNN (3 off, over and under) tied and
  // sharing 50 + 30 percent, then ADAMS (7 off), then COLE without a guess.
  pool.write("RESULT.QVR", pool.read("RESULT.QVR") + "TIE-BREAK 143\n");
  s = read_pool_standings(pool.dir());
  const std::vector<std::pair<std::string, int>> expected = {
      {"BAKER", 1}, {"DUNN", 1}, {"ADAMS", 3}, {"COLE", 4}, {"EVANS", 5}};
  const std::vector<double> paid = {2000, 2000, 1000, 0, 0};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_STREQ(s.entries[i].entry.last_name, expected[i].first.c_str());
    EXPECT_EQ(s.entries[i].place, expected[i].second) << expected[i].first;
    EXPECT_DOUBLE_EQ(s.entries[i].payout_cents, paid[i]) << expected[i].first;
  }
  // Games are open, and the play-out would rank the tied totals as tied: no
  // answer. With every game decided, only the standings' first places can
  // win (the play-out had every entry tied on points first).
  for (const TPoolEntry& e : s.entries) EXPECT_EQ(e.can_win, TCanWin::Unknown);
  TPicks all;
  first_team_key(all, kRounds);
  write_key(pool, all);
  pool.write("RESULT.QVR", pool.read("RESULT.QVR") + "TIE-BREAK 143\n");
  pool.write("POOL.QVS", "tie-breaker = final-total\n");
  s = read_pool_standings(pool.dir());
  int first = 0;
  for (const TPoolEntry& e : s.entries) {
    EXPECT_EQ(e.can_win, e.place == 1 ? TCanWin::Yes : TCanWin::No) << e.entry.last_name;
    first += e.place == 1;
  }
  EXPECT_EQ(first, 2);

  // A bad line: nothing scored, the line named.
  pool.write("POOL.QVS", "bonus = sead\n");
  s = read_pool_standings(pool.dir());
  EXPECT_EQ(s.settings_error, "POOL.QVS line 1: unknown bonus \"sead\"");
  EXPECT_TRUE(s.entries.empty());
}

TEST(PoolStandings, RanksEveryEntryFileAndWritesNothing) {
  TestFolder pool;
  TPicks key, good, other, incomplete;
  first_team_key(key, 1);  // round 1 decided: the first team of every game won
  write_key(pool, key);
  first_team_bracket(good);
  varied_bracket(other, 3);
  first_team_bracket(incomplete);
  for (int r = 3; r < kRounds; ++r)
    for (int j = 0; j < kSlots; ++j) incomplete[r][j] = -1;
  write_entry(pool, "ENTRY000.QVR", "SMITH", "ANN", good);
  write_entry(pool, "ENTRY001.QVR", "SMITH", "ANN", other);  // the same names
  write_entry(pool, "ENTRY002.QVR", "BAKER", "BOB", good);
  write_entry(pool, "ENTRY003.QVR", "COLE", "CY", incomplete);
  write_entry(pool, "entry004.qvr", "DUNN", "DI", other);  // found, and not renamed
  pool.write("ENTRY005.QVR", "QUORVANE DATA FILE\nshort\n");
  pool.write("ENTRY006.TXT", "not an entry");
  const auto before = snapshot(pool);

  const TPoolStandings s = read_pool_standings(pool.dir());
  EXPECT_EQ(snapshot(pool), before);
  EXPECT_EQ(s.key_error, TEntryReadError::None);
  EXPECT_EQ(s.unreadable, std::vector<std::string>{"ENTRY005.QVR"});

  struct Row {
    std::string file;
    const char* last;
    int place, total, empty;
  };
  const int other_total = [&] {
    int16 p[kRounds][kSlots];
    std::memcpy(p, other, sizeof p);
    return score_picks(p, key).total;
  }();
  ASSERT_LT(other_total, 32);
  const std::vector<Row> expected = {
      {"ENTRY002.QVR", "BAKER", 1, 32, 0},          {"ENTRY003.QVR", "COLE", 1, 32, 7},
      {"ENTRY000.QVR", "SMITH", 1, 32, 0},          {"entry004.qvr", "DUNN", 4, other_total, 0},
      {"ENTRY001.QVR", "SMITH", 4, other_total, 0},
  };
  ASSERT_EQ(s.entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].file);
    EXPECT_EQ(s.entries[i].file_name, expected[i].file);
    EXPECT_STREQ(s.entries[i].entry.last_name, expected[i].last);
    EXPECT_EQ(s.entries[i].place, expected[i].place);
    EXPECT_EQ(s.entries[i].score.total, expected[i].total);
    EXPECT_EQ(s.entries[i].empty_picks, expected[i].empty);
    // 31 games open: sampled outcomes, which never rule an entry out.
    EXPECT_NE(s.entries[i].can_win, TCanWin::No);
  }
  EXPECT_EQ(s.entries[0].score.remaining, 160);
  EXPECT_EQ(s.entries[1].score.remaining, 160 - 4 * 8 - 2 * 16 - 32);
}

TEST(PoolStandings, WithoutAKeyEveryGameIsOpen) {
  TestFolder pool;
  TPicks good;
  first_team_bracket(good);
  write_entry(pool, "ENTRY000.QVR", "SMITH", "ANN", good);
  const TPoolStandings s = read_pool_standings(pool.dir());
  EXPECT_EQ(s.key_error, TEntryReadError::Open);
  ASSERT_EQ(s.entries.size(), 1u);
  EXPECT_EQ(s.entries[0].score.total, 0);
  EXPECT_EQ(s.entries[0].score.remaining, 192);
  EXPECT_EQ(read_pool_standings(pool.dir() + "/no-such-folder").entries.size(), 0u);
}

using Game = std::pair<int, int>;  // round index, slot

class NoMessages : public TRunReporter {
 public:
  void Report(const TMessage&) override {}
};

// The answers agree with the outcomes a scoring run plays out: an entry can
// still win exactly when it wins or ties for the win in one of them.
TEST(CanStillWin, AgreesWithTheOutcomesOfAScoringRun) {
  const std::vector<std::vector<Game>> keys = {
      {{5, 0}},
      {{4, 1}, {5, 0}},
      {{3, 0}, {3, 3}, {4, 0}, {4, 1}, {5, 0}},
      {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 0}, {4, 1}, {5, 0}},
  };
  for (const auto& open : keys) {
    SCOPED_TRACE(open.size());
    TestFolder pool;
    TPicks key;
    key_with_open(key, open);
    write_key(pool, key);
    std::vector<TEntry> entries(24);
    for (int i = 0; i < 24; ++i) {
      varied_bracket(entries[i].picks, 100u + static_cast<unsigned>(i));
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
      write_entry(pool, name, "LAST" + std::to_string(i), "FIRST", entries[i].picks);
    }
    NoMessages reporter;
    int16 file_save_inx = 0;
    static const char teams[kTeams][kTeamNameSize] = {};
    TScoringRun run(reporter, file_save_inx, teams);
    ASSERT_FALSE(compute_outcomes(run, key).stopped);

    const std::vector<TCanWin> answers = can_still_win(key, entries);
    int winners = 0;
    for (int i = 0; i < 24; ++i) {
      EXPECT_EQ(answers[i], run.winner_list[i] ? TCanWin::Yes : TCanWin::No) << "entry " << i;
      winners += answers[i] == TCanWin::Yes ? 1 : 0;
    }
    EXPECT_GT(winners, 0);
    EXPECT_LT(winners, 24);
  }
}

// Exact answers wherever every outcome is played out, the leaders once all is
// decided; with so many games open that outcomes are sampled, an entry that
// wins only in outcomes too rare to be drawn is not said to be out.
TEST(CanStillWin, ExactUpToTheBoundAndNeverNoFromSamples) {
  std::vector<TEntry> entries(3);
  first_team_bracket(entries[0].picks);
  first_team_bracket(entries[1].picks);
  varied_bracket(entries[2].picks, 5);
  TPicks key;
  key_with_open(key, {});  // everything decided: the tied leaders win
  EXPECT_EQ(can_still_win(key, entries),
            (std::vector<TCanWin>{TCanWin::Yes, TCanWin::Yes, TCanWin::No}));
  key_with_open(key, {{2, 1}, {3, 0}, {4, 0}, {5, 0}});  // a third-round game open
  const auto early = can_still_win(key, entries);
  EXPECT_EQ(early[0], TCanWin::Yes);
  EXPECT_NE(early[2], TCanWin::Unknown);

  TEntry empty;  // no pick: first only if every pick of the others is wrong
  const std::vector<TEntry> sampled = {entries[0], empty};
  first_team_key(key, 1);  // 31 games open: sampled
  EXPECT_EQ(can_still_win(key, sampled), (std::vector<TCanWin>{TCanWin::Yes, TCanWin::Unknown}));
  clear_picks(key);  // no game played: told without playing out, and exact
  EXPECT_EQ(can_still_win(key, sampled), (std::vector<TCanWin>{TCanWin::Yes, TCanWin::Yes}));
  EXPECT_TRUE(can_still_win(key, {}).empty());
}

}  // namespace
