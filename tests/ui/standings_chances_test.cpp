// The standings panel's chance columns: exact and estimated ("~") figures,
// Can win filled from the chances, why an entry cannot win (on hover over its
// "No"), the Payout column only for a pool that pays out, the figures in
// the bracket's header, and the Chances dialog's exact figures where they are
// of the pool the panel scores.
#include "ui/standings_chances.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/headless/recording_dc.h"
#include "ui/command_ids.h"
#include "ui/known_chances.h"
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

  // A pool that pays out: the panel's figures carry the expected winnings,
  // as the Chances dialog's do.
  f.s.rules.fee_cents = 1000;
  f.s.rules.payouts = {7000, 3000};
  options.rules = f.s.rules;
  options.expected = true;
  const TChancesResult paid = panel_chances(key, f.s, nullptr, 1, false);
  const TChancesResult dialog = compute_chances(key, entries, options);
  ASSERT_TRUE(paid.payouts);
  for (std::size_t i = 0; i < dialog.entries.size(); ++i) {
    EXPECT_DOUBLE_EQ(paid.entries[i].expected, dialog.entries[i].expected);
    EXPECT_DOUBLE_EQ(paid.entries[i].seeded_expected, dialog.entries[i].seeded_expected);
  }
  // The pass over every outcome works them out no second time: it keeps
  // those of the pass before.
  TChancesResult settled = panel_chances(key, f.s, nullptr, 1, true);
  EXPECT_FALSE(settled.payouts);
  keep_expected(paid, settled);
  ASSERT_TRUE(settled.payouts);
  for (std::size_t i = 0; i < settled.entries.size(); ++i)
    EXPECT_DOUBLE_EQ(settled.entries[i].expected, paid.entries[i].expected);
}

// The Chances dialog's exact result is taken for the very pool it played
// out, in the order of the standings, and for nothing else.
TEST(KnownChances, TakenOnlyForTheSameFolderKeyRulesAndEntries) {
  TPicks key, p;
  first_team_key(key, 3);
  std::vector<TEntry> brackets(4);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    varied_bracket(p, 40u + static_cast<unsigned>(i));
    std::memcpy(brackets[i].picks, p, sizeof p);
    files.push_back("ENTRY00" + std::to_string(i) + ".QVR");
  }
  const TPool pool("/pool", std::vector<std::string>(kTeams, "T"), key, brackets, files);
  TChancesOptions options;
  options.threads = 1;
  const TChancesResult result = pool.chances(key, options);
  const TPoolStandings standings = pool.standings(key);
  TKnownChances known;
  EXPECT_FALSE(known.For("/pool", key, standings));
  known.Keep("/pool", pool, result);
  const auto taken = known.For("/pool", key, standings);
  ASSERT_TRUE(taken);
  ASSERT_EQ(taken->entries.size(), standings.entries.size());
  EXPECT_TRUE(taken->exact);
  for (std::size_t i = 0; i < standings.entries.size(); ++i) {
    const std::string& file = standings.entries[i].file_name;
    const std::size_t was = static_cast<std::size_t>(file[7] - '0');
    EXPECT_EQ(taken->entries[i].total, standings.entries[i].score.total) << file;
    EXPECT_EQ(taken->entries[i].won_alone, result.entries[was].won_alone) << file;
    EXPECT_EQ(taken->entries[i].best_place, result.entries[was].best_place) << file;
  }

  TPoolKey what_if;
  std::memcpy(what_if.picks, key, sizeof key);
  what_if.picks[3][0] = what_if.picks[2][0];  // one hypothetical winner more
  TPoolKey other_key;
  std::memcpy(other_key.picks, key, sizeof key);
  other_key.picks[2][0] = other_key.picks[1][1];  // a decided game's other team
  EXPECT_FALSE(known.For("/pool", what_if.picks, standings));
  EXPECT_FALSE(known.For("/pool", other_key.picks, standings));
  EXPECT_FALSE(known.For("/other", key, standings));
  const struct {
    const char* change;
    void (*apply)(TPoolStandings&);
  } kChanges[] = {
      {"a pick", [](TPoolStandings& s) { s.entries[1].entry.picks[5][0] ^= 1; }},
      {"a tie-break guess", [](TPoolStandings& s) { s.entries[2].entry.tie_break = 140; }},
      {"a file", [](TPoolStandings& s) { s.entries[0].file_name = "ENTRY009.QVR"; }},
      {"an entry less", [](TPoolStandings& s) { s.entries.pop_back(); }},
      {"an entry more", [](TPoolStandings& s) { s.entries.push_back(s.entries[0]); }},
      {"the points", [](TPoolStandings& s) { s.rules.points[5] = 64; }},
  };
  for (const auto& c : kChanges) {
    TPoolStandings changed = standings;
    c.apply(changed);
    EXPECT_FALSE(known.For("/pool", key, changed)) << c.change;
  }

  // Only an exact, whole result is kept; a new one replaces the old.
  TChancesResult sampled = result;
  sampled.exact = false;
  known.Keep("/pool", pool, sampled);
  EXPECT_FALSE(known.For("/pool", key, standings));
  known.Keep("/pool", pool, result);
  TChancesResult cancelled = result;
  cancelled.cancelled = true;
  known.Keep("/pool", pool, cancelled);
  EXPECT_FALSE(known.For("/pool", key, standings));
}

// A pool the panel only samples (its work lowered as for one far beyond
// what it plays out itself): once Scoring/Chances has played it out, the
// panel shows the dialog's exact figures, until anything it was worked out
// from changes.
class StandingsKnownChances : public WindowTest {
 protected:
  StandingsKnownChances() {
    first_team_key(key, 3);
    write_key(pool, key);
    for (int i = 0; i < 6; ++i) {
      varied_bracket(picks[i], 40u + static_cast<unsigned>(i));
      write_entry(pool, file(i), "LAST" + std::to_string(i), "FIRST", picks[i]);
    }
    w().StandingsPanel().SetExactWork(1);
  }
  static std::string file(int i) { return "ENTRY00" + std::to_string(i) + ".QVR"; }
  TListPanel& panel() { return w().StandingsPanel().Panel(); }
  // Every chance shown marked as estimated.
  bool sampled() {
    const auto& rows = panel().Rows();
    bool all = !rows.empty();
    for (const TListRow& row : rows) all &= row[kStandingsFirst].text.rfind('~', 0) == 0;
    return all;
  }
  TPicks key;
  TPicks picks[6];
  TShownView view;
};

TEST_F(StandingsKnownChances, ThePanelTakesTheDialogsExactFiguresWhileThePoolIsTheSame) {
  panel().Attach(&view);
  EXPECT_TRUE(sampled());
  EXPECT_EQ(texts(panel().Rows(), kStandingsBest), std::vector<std::string>(6, ""));

  ASSERT_TRUE(w().HandleCommand(CM_SCORECHANCES));
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  const TTable& t = pool.ui.tables[0];
  ASSERT_EQ(t.rows.size(), 6u);
  const auto& rows = panel().Rows();
  ASSERT_EQ(rows.size(), 6u);
  for (const TListRow& row : rows) {
    const std::string& entry = row[kStandingsEntry].text;
    const std::vector<std::string>* shown = nullptr;
    for (const auto& r : t.rows)
      if (r[1] == entry) shown = &r;
    ASSERT_NE(shown, nullptr) << entry;
    // Name, File, Total, Max, Best, Worst, First %, ..., Won alone, Tied.
    EXPECT_EQ(row[kStandingsBest].text, (*shown)[4]) << entry;
    EXPECT_EQ(row[kStandingsWorst].text, (*shown)[5]) << entry;
    EXPECT_EQ(row[kStandingsFirst].text.find('~'), std::string::npos) << entry;
    const bool first = (*shown)[shown->size() - 2] != "0" || shown->back() != "0";
    EXPECT_EQ(row[kStandingsCanWin].text, first ? "Yes" : "No") << entry;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f%%", std::stod((*shown)[6]));
    if (row[kStandingsFirst].text.find_first_of("<>") == std::string::npos)
      EXPECT_EQ(row[kStandingsFirst].text, percent) << entry;
  }
  EXPECT_EQ(panel().Note().find("estimated"), std::string::npos) << panel().Note();

  // A changed entry: sampled again; as it was: the dialog's figures again.
  TPicks changed;
  std::memcpy(changed, picks[2], sizeof changed);
  changed[5][0] = changed[5][0] == changed[4][0] ? changed[4][1] : changed[4][0];
  write_entry(pool, file(2), "LAST2", "FIRST", changed);
  w().StandingsPanel().Refresh();
  EXPECT_TRUE(sampled());
  write_entry(pool, file(2), "LAST2", "FIRST", picks[2]);
  w().StandingsPanel().Refresh();
  EXPECT_FALSE(sampled());

  // Another key, saved or hypothetical: sampled.
  TPicks other;
  std::memcpy(other, key, sizeof other);
  other[2][0] = other[1][1];
  write_key(pool, other);
  w().StandingsPanel().Refresh();
  EXPECT_TRUE(sampled());
  write_key(pool, key);
  w().StandingsPanel().Refresh();
  EXPECT_FALSE(sampled());
  TPoolKey what_if;
  std::memcpy(what_if.picks, key, sizeof key);
  what_if.picks[3][0] = what_if.picks[2][0];
  w().StandingsPanel().SetKey(what_if);
  EXPECT_TRUE(sampled());
  w().StandingsPanel().SetKey(std::nullopt);
  EXPECT_FALSE(sampled());
  panel().Attach(nullptr);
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
