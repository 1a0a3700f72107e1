// The standings panel's chance columns: exact and estimated ("~") figures,
// Can win filled from the chances, why an entry cannot win (on hover over its
// "No"), the Payout column only for a pool that pays out, and the figures in
// the bracket's header.
#include "ui/standings_chances.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/headless/recording_dc.h"
#include "ui/shown_view.h"
#include "ui/standings_panel.h"
#include "ui/window_fixture.h"

namespace {

std::vector<std::string> texts(const std::vector<TListRow>& rows, std::size_t c) {
  std::vector<std::string> out;
  for (const TListRow& row : rows) out.push_back(row.at(c).text);
  return out;
}

std::vector<std::string> tips(const std::vector<TListRow>& rows, std::size_t c) {
  std::vector<std::string> out;
  for (const TListRow& row : rows) out.push_back(row.at(c).tip);
  return out;
}

TEntryChances chances(int best, int worst, std::uint64_t alone, std::uint64_t tied, double chance,
                      double tie, double seeded, double seeded_tie) {
  TEntryChances c;
  c.best_place = best;
  c.worst_place = worst;
  c.won_alone = alone;
  c.tied_first = tied;
  c.chance = chance;
  c.tie_chance = tie;
  c.seeded_chance = seeded;
  c.seeded_tie_chance = seeded_tie;
  return c;
}

// Three entries after some games, none told by the standings' own play-out,
// and the chances of each: the first wins outright or ties, the second only
// ties, the third finishes first nowhere.
struct TStandingsAndChances {
  TStandingsAndChances() {
    s.key_error = TEntryReadError::None;
    s.played = true;
    s.entries.resize(3);
    const char* names[] = {"AHL", "BOYD", "CORY"};
    for (int i = 0; i < 3; ++i) {
      TPoolEntry& e = s.entries[i];
      std::snprintf(e.entry.last_name, sizeof e.entry.last_name, "%s", names[i]);
      e.file_name = "ENTRY00" + std::to_string(i) + ".QVR";
      e.place = i + 1;
      e.score.total = 60 - 5 * i;
      e.score.remaining = 40;
    }
    c.open_games = 24;
    c.outcomes = std::uint64_t{1} << 24;
    c.places_known = true;
    c.entries.resize(3);
    c.entries[0] = chances(1, 3, 12, 2, 87.5, 4.25, 80, 1);
    c.entries[1] = chances(1, 3, 0, 1, 0, 0.01, 0, 0.02);
    c.entries[2] = chances(2, 3, 0, 0, 0, 0, 0, 0);
  }
  TPoolStandings s;
  TChancesResult c;
};

TEST(StandingsChances, ExactAndSampledFiguresAndCanWinFromTheChances) {
  TStandingsAndChances f;
  // Before the chances come: blank, Can win as the standings have it.
  std::vector<TListRow> rows = standings_rows(f.s);
  EXPECT_EQ(texts(rows, kStandingsFirst), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(texts(rows, kStandingsCanWin), (std::vector<std::string>{"", "", ""}));
  EXPECT_NE(standings_note(f.s).find("Can win is left blank"), std::string::npos);

  TStandingsExtras extras;
  extras.chances = &f.c;
  rows = standings_rows(f.s, extras);
  EXPECT_EQ(texts(rows, kStandingsFirst), (std::vector<std::string>{"91.8%", "<0.1%", "0.0%"}));
  EXPECT_EQ(texts(rows, kStandingsSeeded), (std::vector<std::string>{"81.0%", "<0.1%", "0.0%"}));
  // The two figures of the Chances dialog it adds up.
  EXPECT_EQ(rows[0][kStandingsFirst].tip, "Alone 87.500%, tied 4.250%");
  EXPECT_EQ(rows[0][kStandingsFirst].number, 91750);
  EXPECT_EQ(texts(rows, kStandingsBest), (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(texts(rows, kStandingsWorst), (std::vector<std::string>{"3", "3", "3"}));
  // Exact: an entry first in no outcome cannot win, though no one entry is
  // ahead of it in all (none was found).
  EXPECT_EQ(texts(rows, kStandingsCanWin), (std::vector<std::string>{"Yes", "Yes", "No"}));
  EXPECT_EQ(rows[2][kStandingsCanWin].tip,
            "In every outcome another entry is ahead, though no one entry in all");
  EXPECT_EQ(standings_note(f.s, extras), "Entries: 3, scored against RESULT.QVR.");

  // Sampled: every chance marked, no places, and an entry not first in a
  // sample stays open unless an entry ahead of it in every outcome is known.
  f.c.exact = false;
  f.c.places_known = false;
  f.c.outcomes = 200000;
  f.c.margin = 0.22;
  for (TEntryChances& e : f.c.entries) e.best_place = e.worst_place = kUnknownPlace;
  rows = standings_rows(f.s, extras);
  EXPECT_EQ(texts(rows, kStandingsFirst), (std::vector<std::string>{"~91.8%", "~<0.1%", "~0.0%"}));
  EXPECT_EQ(texts(rows, kStandingsBest), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(texts(rows, kStandingsCanWin), (std::vector<std::string>{"Yes", "Yes", ""}));
  EXPECT_EQ(standings_note(f.s, extras),
            "Entries: 3, scored against RESULT.QVR. Chances (~) estimated from 200000 sampled "
            "outcomes of 24 open games (95% margin 0.2 points); best and worst places only when "
            "every outcome is played out. Can win is left blank where the outcomes sampled do not "
            "settle it.");
  extras.ahead = {-1, -1, 0};
  rows = standings_rows(f.s, extras);
  EXPECT_EQ(texts(rows, kStandingsCanWin), (std::vector<std::string>{"Yes", "Yes", "No"}));
  EXPECT_EQ(rows[2][kStandingsCanWin].tip, "AHL is ahead in every outcome");
  EXPECT_EQ(standings_note(f.s, extras).find("Can win is left blank"), std::string::npos);

  // Never a sure 100% that is not.
  f.c.entries[0].tie_chance = 12.46;
  EXPECT_EQ(standings_rows(f.s, extras)[0][kStandingsFirst].text, "~>99.9%");

  // A run stopped halfway shows nothing of it.
  f.c.cancelled = true;
  EXPECT_EQ(texts(standings_rows(f.s, extras), kStandingsFirst),
            (std::vector<std::string>{"", "", ""}));
}

TEST(StandingsChances, MoneyColumnsOnlyForAPoolThatPaysOut) {
  TStandingsAndChances f;
  TStandingsExtras extras;
  extras.chances = &f.c;
  EXPECT_FALSE(standings_payouts(f.s));
  EXPECT_FALSE(standings_expected(f.s, extras));
  EXPECT_EQ(texts(standings_rows(f.s, extras), kStandingsPayout),
            (std::vector<std::string>{"", "", ""}));

  f.s.rules.fee_cents = 1000;
  f.s.rules.payouts = {7000, 3000};
  f.s.entries[0].payout_cents = 2100;
  f.s.entries[1].payout_cents = 900;
  EXPECT_TRUE(standings_payouts(f.s));
  // The engine gave no expected winnings.
  EXPECT_FALSE(standings_expected(f.s, extras));
  std::vector<TListRow> rows = standings_rows(f.s, extras);
  EXPECT_EQ(texts(rows, kStandingsPayout), (std::vector<std::string>{"$21.00", "$9.00", ""}));
  EXPECT_EQ(texts(rows, kStandingsExpected), (std::vector<std::string>{"", "", ""}));

  f.c.entries[0].expected = 27.5;
  f.c.entries[0].seeded_expected = 25;
  f.c.entries[1].expected = 2.5;
  f.c.entries[1].seeded_expected = 5;
  EXPECT_TRUE(standings_expected(f.s, extras));
  rows = standings_rows(f.s, extras);
  EXPECT_EQ(texts(rows, kStandingsExpected),
            (std::vector<std::string>{"$27.50", "$2.50", "$0.00"}));
  EXPECT_EQ(rows[0][kStandingsExpected].tip, "By the seeds' odds: $25.00");
  f.c.exact = false;
  EXPECT_EQ(standings_rows(f.s, extras)[1][kStandingsExpected].text, "~$2.50");
}

TEST(StandingsChances, ExactUpToAboutASecondsWorkOnTheThreadsItHas) {
  const struct {
    int open;
    std::size_t entries;
    int threads;
    bool exact;
  } kCases[] = {
      {21, 1000, 2, true}, {22, 1000, 2, false}, {23, 1000, 8, true},  {24, 1000, 8, false},
      {26, 104, 8, true},  {27, 104, 8, false},  {27, 3, 8, true},     {31, 3, 15, false},
      {63, 0, 64, false},  {10, 1000, 0, true},  {21, 1000, 1, false},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(panel_chances_exact(c.open, c.entries, c.threads), c.exact)
        << c.open << " " << c.entries << " " << c.threads;
}

// Sampled chances are followed by a pass that plays every outcome out (up to
// the engine's exact bound), without places, so that Can win is settled as
// the Chances dialog settles it.
TEST(StandingsChances, SampledChancesAreSettledByAPassOverEveryOutcome) {
  TStandingsAndChances f;
  EXPECT_FALSE(panel_settles_later(f.c, 1000, 2));  // exact already
  f.c.exact = false;
  EXPECT_TRUE(panel_settles_later(f.c, 1000, 2));  // 24 open: about 8 s on two threads
  f.c.open_games = 25;
  EXPECT_FALSE(panel_settles_later(f.c, 1000, 2));
  EXPECT_TRUE(panel_settles_later(f.c, 1000, 8));
  f.c.open_games = kMaxExactGames + 1;
  EXPECT_FALSE(panel_settles_later(f.c, 3, 64));  // beyond every exact play-out
  f.c.open_games = 24;
  f.c.cancelled = true;
  EXPECT_FALSE(panel_settles_later(f.c, 1000, 2));

  TPicks key, p;
  first_team_key(key, 2);
  for (std::size_t i = 0; i < f.s.entries.size(); ++i) {
    varied_bracket(p, static_cast<unsigned>(i) + 1);
    std::memcpy(f.s.entries[i].entry.picks, p, sizeof p);
  }
  const TChancesResult every = panel_chances(key, f.s, nullptr, 1, true);
  EXPECT_TRUE(every.exact);
  EXPECT_FALSE(every.places_known);
  TChancesOptions options;
  options.threads = 1;
  std::vector<TEntry> entries;
  for (const TPoolEntry& e : f.s.entries) entries.push_back(e.entry);
  const TChancesResult plain = compute_chances(key, entries, options);
  ASSERT_EQ(every.entries.size(), plain.entries.size());
  for (std::size_t i = 0; i < plain.entries.size(); ++i) {
    EXPECT_EQ(every.entries[i].won_alone, plain.entries[i].won_alone);
    EXPECT_EQ(every.entries[i].tied_first, plain.entries[i].tied_first);
  }
}

// Rounds 1 and 2 decided. AHL picked the first team everywhere; BOYD the
// same but for one first-round game it lost, so AHL stays a point ahead
// whatever happens; CORY picked every game wrong and has nothing left to win.
class StandingsReasons : public WindowTest {
 protected:
  StandingsReasons() {
    TPicks key, leader, behind, out;
    first_team_key(key, 2);
    write_key(pool, key);
    first_team_bracket(leader);
    first_team_bracket(behind);
    behind[0][1] = 3;  // teams 2 and 3: team 2 won; round 2 goes on with team 0
    for (int j = 0; j < 32; ++j) out[0][j] = static_cast<int16>(2 * j + 1);
    for (int r = 1; r < kRounds; ++r)
      for (int j = 0; j < games_in_round(r); ++j) out[r][j] = out[r - 1][2 * j];
    write_entry(pool, "ENTRY000.QVR", "AHL", "ANN", leader);
    write_entry(pool, "ENTRY001.QVR", "BOYD", "ANN", behind);
    write_entry(pool, "ENTRY002.QVR", "CORY", "ANN", out);
  }
  TListPanel& panel() { return w().StandingsPanel().Panel(); }
  TShownView view;
};

TEST_F(StandingsReasons, NoSaysWhoIsAlwaysAheadOrThatTheMostItCanReachIsBelowTheLeader) {
  panel().Attach(&view);
  const auto& rows = panel().Rows();
  EXPECT_EQ(texts(rows, kStandingsName),
            (std::vector<std::string>{"AHL, ANN", "BOYD, ANN", "CORY, ANN"}));
  EXPECT_EQ(texts(rows, kStandingsCanWin), (std::vector<std::string>{"Yes", "No", "No"}));
  EXPECT_EQ(tips(rows, kStandingsCanWin),
            (std::vector<std::string>{"", "AHL, ANN is ahead in every outcome",
                                      "Most it can reach: 0; the leader has 64 now"}));
  // Fifteen open games: every outcome played out.
  EXPECT_EQ(texts(rows, kStandingsFirst), (std::vector<std::string>{"100.0%", "0.0%", "0.0%"}));
  EXPECT_EQ(texts(rows, kStandingsBest), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(texts(rows, kStandingsWorst), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(panel().Columns()[kStandingsPayout].hidden);
  panel().Attach(nullptr);
}

TEST_F(StandingsReasons, APoolThatPaysOutShowsThePayouts) {
  pool.write("POOL.QVS", "fee = 10\npayouts = 70,30\n");
  panel().Attach(&view);
  EXPECT_FALSE(panel().Columns()[kStandingsPayout].hidden);
  EXPECT_EQ(texts(panel().Rows(), kStandingsPayout),
            (std::vector<std::string>{"$21.00", "$9.00", ""}));
  panel().Attach(nullptr);
}

bool painted(TMyWindow& w, const std::string& text) {
  TRecordingDC dc;
  TRect rect(0, 0, 640, 440);
  w.Paint(dc, true, rect);
  for (const auto& op : dc.Texts())
    if (op.text == text) return true;
  return false;
}

TEST_F(StandingsReasons, TheHeaderShowsTheEntrysFiguresAndTheKeysState) {
  panel().Attach(&view);
  w().open_pool_entry("ENTRY001.QVR");
  EXPECT_TRUE(painted(w(), "Total 63, remaining 128, place 2 of 3, first 0.0%"));
  // The key as the window holds it: its games decided so far.
  std::snprintf(w().first_name, sizeof w().first_name, "%s", result_name_token);
  first_team_key(w().team_picks, 2);
  EXPECT_TRUE(painted(w(), "Result key: after 48 of 63 games"));
  panel().Attach(nullptr);
}

}  // namespace
