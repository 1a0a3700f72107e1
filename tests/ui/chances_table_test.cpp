// The chances table as Scoring/Chances shows and prints it, from a result
// made by hand: its order, its figures, its notes and its printed pages.
#include "ui/chances_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "print/text_print.h"

namespace {

// Checks how a finished chances result becomes the dialog's table and then its printout, with no
// games played out. The pool and the result are built apart and belong together by index, so a
// pool used with sample_result needs five entries. chances_dialog_table turns the two into
// heading, rows, details and ranking; chances_printout takes that table with the same result and
// pool, and print_to_text makes its pages searchable.
TEntry named(const char* last, const char* first) {
  TEntry e;
  // snprintf cuts a name that is too long for the field and still ends it with a null.
  std::snprintf(e.last_name, sizeof e.last_name, "%s", last);
  std::snprintf(e.first_name, sizeof e.first_name, "%s", first);
  return e;
}

// Builds the pool in memory with a cleared key. Entry i gets the file name "E<i>.QVR", which the
// tests use to recognise its row. The fee is in cents, so 1000 means $10.00.
TPool pool_of(const std::vector<TEntry>& entries, std::int64_t fee_cents = 0) {
  std::vector<std::string> teams;
  for (int t = 0; t < kTeams; ++t) teams.push_back("Team" + std::to_string(t));
  TPoolKey key;
  clear_picks(key.picks);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < entries.size(); ++i)
    files.push_back("E" + std::to_string(i) + ".QVR");
  TPool pool("", teams, key.picks, entries, files);
  TPoolRules rules;
  rules.fee_cents = fee_cents;
  pool.set_rules(rules);
  return pool;
}

// Percentages are taken of 64, which must stay equal to the outcomes in sample_result: 3 alone
// gives 3 / 64 = 4.6875. The seeded chances copy the plain ones.
TEntryChances chances(std::uint64_t alone, std::uint64_t tied, int total, int best, int worst) {
  TEntryChances e;
  e.won_alone = alone;
  e.tied_first = tied;
  e.total = total;
  e.max_total = total + 10;
  e.best_place = best;
  e.worst_place = worst;
  e.chance = 100.0 * static_cast<double>(alone) / 64;
  e.tie_chance = 100.0 * static_cast<double>(tied) / 64;
  e.seeded_chance = e.chance;
  e.seeded_tie_chance = e.tie_chance;
  return e;
}

// Six outcomes alone against three alone and three tied: the same chance
// of finishing first, ranked by the outcomes alone as CHANCES.TXT ranks.
TChancesResult sample_result() {
  TChancesResult r;
  // Six open games go with the 64 outcomes below, as 2^6 = 64; change one and the other must
  // follow, along with the divisor in chances().
  r.open_games = 6;
  r.outcomes = 64;
  r.places_known = true;
  r.entries = {chances(0, 0, 10, 3, 4), chances(3, 3, 20, 1, 3), chances(6, 0, 15, 1, 3),
               chances(40, 0, 30, 1, 2), chances(12, 0, 25, 1, 2)};
  // Pairs of team and round, with rounds counted from 0: {9, 3} is shown as Team9 (Quarterfinals)
  // and {5, 5} as Team5 (Championship).
  r.entries[3].needs = {{5, 5}, {9, 3}};
  // Pairs of team and number of outcomes. They add up to the 40 this entry wins: 30 / 40 = 75% and
  // 10 / 40 = 25%.
  r.entries[3].champions = {{5, 30}, {9, 10}};
  return r;
}

// Finds a column by its exact title, so the tests survive a change in column order. It gives -1
// when there is none, which must be ruled out before the result is used as an index.
int column(const TTable& t, const std::string& title) {
  for (std::size_t c = 0; c < t.columns.size(); ++c)
    if (t.columns[c].title == title) return static_cast<int>(c);
  return -1;
}

TEST(ChancesTable, RanksByTheChanceShownWithTiesAsTheFileRanksThem) {
  const TPool pool = pool_of({named("A", ""), named("B", ""), named("C", ""), named("D", ""),
                              named("\xC3\x89MILE", "Zo\xC3\xAB")});
  const TTable t = chances_dialog_table(sample_result(), pool);
  ASSERT_EQ(t.sort_column, column(t, "First %"));
  EXPECT_TRUE(t.sort_descending);
  // By alone plus tied the entries have 40, 12, 6, 6 and 0 outcomes. Entries 2 and 1 are level at
  // 6, and entry 2 goes first because all of its 6 are alone.
  EXPECT_EQ(t.row_order, (std::vector<int>{3, 4, 2, 1, 0}));
  // First %: alone or tied; Alone %: alone.
  EXPECT_EQ(t.rows[1][column(t, "First %")], "9.375");
  EXPECT_EQ(t.rows[1][column(t, "Alone %")], "4.688");
  EXPECT_EQ(t.rows[2][column(t, "First %")], "9.375");
  EXPECT_EQ(t.rows[4][0], "\xC3\x89MILE, Zo\xC3\xAB");
  // Rounds by name, champions as a share of the outcomes it finishes first in.
  EXPECT_NE(t.details[3].find("Team5 (Championship), Team9 (Quarterfinals)"), std::string::npos)
      << t.details[3];
  EXPECT_NE(t.details[3].find(
                "champions, in percent of the outcomes in which it finishes first:\n    Team5 "
                "75.0%, Team9 25.0%\n"),
            std::string::npos)
      << t.details[3];
  EXPECT_EQ(t.details[0], "A can no longer finish first.");
  EXPECT_EQ(column(t, "Expected $"), -1);  // no fee
}

TEST(ChancesTable, BlankPlacesAreExplained) {
  const TPool pool =
      pool_of({named("A", ""), named("B", ""), named("C", ""), named("D", ""), named("E", "")});
  // The three reasons for a blank place: outcomes sampled, search not run, and a search that
  // failed for one entry. The first two concern the whole table and go in the heading; the last
  // goes in that entry's details.
  struct {
    bool exact, places_known;
    int unknown_entry;  // -1: none
    const char* heading_note;
    const char* detail_note;
  } cases[] = {
      {false, false, -1,
       "\nBest and worst places are blank: they are not worked out from sampled outcomes.", ""},
      {true, false, -1,
       "\nBest and worst places are blank: at 6 open games the search for them was not run.", ""},
      {true, true, 2, "", "Its best and worst places were not found."},
  };
  for (const auto& c : cases) {
    TChancesResult r = sample_result();
    r.exact = c.exact;
    r.places_known = c.places_known;
    // Clears the places of all entries when none are known, otherwise just those of the one entry
    // in question.
    for (std::size_t i = 0; i < r.entries.size(); ++i)
      if (!c.places_known || static_cast<int>(i) == c.unknown_entry)
        r.entries[i].best_place = r.entries[i].worst_place = kUnknownPlace;
    const TTable t = chances_dialog_table(r, pool);
    // The notes start at the heading's first line break. With no break the text compared is empty,
    // so the third case also proves that the heading carries no note.
    const std::size_t line = t.heading.find('\n');
    EXPECT_EQ(line == std::string::npos ? "" : t.heading.substr(line), c.heading_note);
    if (c.unknown_entry >= 0) {
      EXPECT_EQ(t.rows[c.unknown_entry][column(t, "Best")], "");
      EXPECT_NE(t.details[c.unknown_entry].find(c.detail_note), std::string::npos);
      EXPECT_EQ(t.details[3].find(c.detail_note), std::string::npos);
    }
  }
}

TEST(ChancesTable, ExpectedWinningsWhenThePoolPaysOut) {
  const TPool pool = pool_of(
      {named("A", ""), named("B", ""), named("C", ""), named("D", ""), named("E", "")}, 1000);
  // A fee alone does not bring up the column; the result must hold winnings too.
  TChancesResult r = sample_result();
  // Not worked out (all 0): no columns of zeros.
  EXPECT_EQ(column(chances_dialog_table(r, pool), "Expected $"), -1);
  // A different amount per entry ties each figure to its row: entry 3 gets 10.0 * 3 = 30.00 and,
  // seeded, 2.5 * 3 = 7.50.
  for (std::size_t i = 0; i < r.entries.size(); ++i) {
    r.entries[i].expected = 10.0 * static_cast<double>(i);
    r.entries[i].seeded_expected = 2.5 * static_cast<double>(i);
  }
  const TTable t = chances_dialog_table(r, pool);
  ASSERT_NE(column(t, "Expected $"), -1);
  EXPECT_EQ(t.rows[3][column(t, "Expected $")], "30.00");
  EXPECT_EQ(t.rows[3][column(t, "Seeded exp. $")], "7.50");
  // The outcome counts give way first in a narrow dialog.
  EXPECT_TRUE(t.columns[column(t, "Won alone")].yields);
  EXPECT_FALSE(t.columns[column(t, "Expected $")].yields);
}

TEST(ChancesTable, PrintedRankedWithTheRankOfTheFile) {
  const TPool pool =
      pool_of({named("A", ""), named("B", ""), named("C", ""), named("D", ""), named("E", "")});
  const TChancesResult r = sample_result();
  const TTable shown = chances_dialog_table(r, pool);
  // The printout puts a rank ahead of the name, which the dialog's rows do not have. In the text
  // each cell stands on its own line, so "1", "D" and "E3.QVR" in a row mean rank, name and file.
  TTablePrintout printout = chances_printout(shown, r, pool);
  EXPECT_EQ(printout.GetTitle(), "Chances");
  EXPECT_EQ(printout.Orientation(), TPageOrientation::Landscape);
  const std::string text = print_to_text(printout);
  EXPECT_EQ(
      text.rfind("Chances of finishing first\n6 open games: all 64 outcomes played out.\n", 0), 0u)
      << text;
  // D, E, then C before B: the same outcomes first, but C's all alone.
  EXPECT_NE(text.find("\n1\nD\nE3.QVR\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n3\nC\nE2.QVR\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n4\nB\nE1.QVR\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\npage 1 of 1\n"), std::string::npos);
}

}  // namespace
