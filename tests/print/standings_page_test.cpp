// The standings page: ranking, places, the marker, the name and team cells.
#include "scoring/standings_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "framework/headless/recording_dc.h"
#include "print/print_state.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_ranking.h"
#include "support/main_window.h"
#include "support/standings_fixture.h"

namespace {

// Place (columns 0-3) and name cell (4-24) of each contestant line.
std::vector<std::string> places_and_names(const std::vector<std::string>& page) {
  // Row 0 is the header, so the contestants start at 1. An empty page gives an empty list.
  std::vector<std::string> out;
  for (std::size_t i = 1; i < page.size(); ++i) {
    // 25 bytes are the 4 of the place and the 21 of the name cell. Trailing blanks are dropped
    // below, so expected values need no padding.
    std::string cell = page[i].substr(0, 25);
    while (!cell.empty() && cell.back() == ' ') cell.pop_back();
    out.push_back(cell);
  }
  return out;
}

// Pins down the fixture that the other tests build their input with. The fields of TScoreLine are
// last name, first name, sequence number, entry number, total, points remaining, final team,
// runner-up and the six round scores, while the file puts the rounds before the total.
TEST(StandingsFixture, WritesTheScoringPassLayout) {
  TScoreLine s{"SMITH", "JOHN", 7, 42, 127, 40, 5, -1, {31, 28, 20, 16, 0, 32}};
  EXPECT_EQ(score_line(s),
            "SMITH                JOHN                  7 ENTRY042.QVR 31 28 20 16  0 32 127  40 "
            " 5 -1 \n");
}

struct RankingCase {
  const char* what;               // also the case's name
  std::vector<TScoreLine> lines;  // in file order
  std::vector<std::string> expected;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// RankingCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RankingCase& c, std::ostream* os) {
  *os << c.what;
}

class StandingsRanking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(StandingsRanking, OrdersAndPlaces) {
  StandingsPool p;
  std::string file;
  for (const auto& s : GetParam().lines) file += score_line(s);
  p.pool.write("SCORE.TXT", file);
  // Each case fits on page 1, so one page shows the whole ranking.
  EXPECT_EQ(places_and_names(standings_page(*p.window, 1)), GetParam().expected) << GetParam().what;
}

// Tied contestants share a place and use up the ones after it: 120, 120, 100 gives 1, 1, 3. Within
// a tie the names decide the order, byte by byte and unsigned: Z (90) comes before a (97), and a
// (97) before \xc9 (201), which as a signed char would sort first. The field named what also
// serves as the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandingsRanking,
    ::testing::Values(
        RankingCase{"Places113",
                    {{"C", "", 0, 0, 100}, {"A", "", 1, 1, 120}, {"B", "", 2, 2, 120}},
                    {"  1 A,", "  1 B,", "  3 C,"}},
        RankingCase{
            "Places1224",
            {{"D", "", 0, 0, 90}, {"C", "", 1, 1, 100}, {"B", "", 2, 2, 100}, {"A", "", 3, 3, 120}},
            {"  1 A,", "  2 B,", "  2 C,", "  4 D,"}},
        RankingCase{"ShorterNameFirstThenFirstNamesThenSequence",
                    {{"SMITH", "JOHN", 0, 0, 50},
                     {"BAKERS", "AL", 1, 1, 50},
                     {"SMITH", "ANN", 2, 2, 50},
                     {"BAKER", "ZOE", 3, 3, 50},
                     {"SMITH", "JOHN", 4, 4, 50}},
                    {"  1 BAKER, ZOE", "  1 BAKERS, AL", "  1 SMITH, ANN", "  1 SMITH, JOHN",
                     "  1 SMITH, JOHN"}},
        RankingCase{"CapitalsThenSmallThenBytesAbove127",
                    {{"\xc9MILE", "", 0, 0, 10}, {"abe", "", 1, 1, 10}, {"Zed", "", 2, 2, 10}},
                    {"  1 Zed,", "  1 abe,", "  1 \xc9MILE,"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StandingsRanking, SameNamesFollowTheSequenceNumbers) {
  StandingsPool p;
  // The two lines differ in their final team, 7 or 8, which is what tells them apart on the page
  // when the names and totals are equal. The higher sequence number is written first, so file
  // order would fail.
  p.pool.write("SCORE.TXT", score_line({"SMITH", "JOHN", 12, 5, 40, 0, 7}) +
                                score_line({"SMITH", "JOHN", 3, 9, 40, 0, 8}));
  const auto page = standings_page(*p.window, 1);
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[1].substr(57, 10), "Team08    ");  // sequence number 3 first
  EXPECT_EQ(page[2].substr(57, 10), "Team07    ");
}

TEST(StandingsRanking, ATieKeepsItsPlaceAcrossThePageBoundary) {
  StandingsPool p;
  std::vector<int> totals;
  for (int i = 0; i < 47; ++i) totals.push_back(150 - i);  // places 1 to 47
  for (int i = 0; i < 6; ++i) totals.push_back(90);        // positions 47 to 52
  for (int i = 0; i < 7; ++i) totals.push_back(80 - i);    // 60 contestants
  p.pool.write("SCORE.TXT", score_file_of_totals(totals));

  // Page 1 holds the header and positions 1 to 50. The tie at 90 starts at position 48, so three
  // of its six contestants are on this page and three on the next.
  const auto page1 = standings_page(*p.window, 1);
  ASSERT_EQ(page1.size(), 51u);
  EXPECT_EQ(page1[48].substr(0, 15), " 48 NAME047, X ");
  EXPECT_EQ(page1[50].substr(0, 15), " 48 NAME049, X ");

  // The place has to be worked out over the whole ranking: counted from the top of this page,
  // NAME050 would get 51 or 1 and not 48. The six tied contestants use up places 48 to 53, so
  // NAME053 follows at 54.
  const auto page2 = standings_page(*p.window, 2);
  ASSERT_EQ(page2.size(), 11u);
  EXPECT_EQ(page2[0], kStandingsHeader);
  EXPECT_EQ(page2[1].substr(0, 15), " 48 NAME050, X ");
  EXPECT_EQ(page2[3].substr(0, 15), " 48 NAME052, X ");
  EXPECT_EQ(page2[4].substr(0, 15), " 54 NAME053, X ");
  EXPECT_EQ(page2[10].substr(0, 15), " 60 NAME059, X ");
  // A page past the last contestant is not an error: it holds just the header.
  EXPECT_EQ(standings_page(*p.window, 3), std::vector<std::string>{kStandingsHeader});
}

TEST(StandingsPage, DrawsTheHeaderAndLinesInFixedPitchRows) {
  StandingsPool p;
  p.pool.write("SCORE.TXT", score_file_of_totals({5, 4, 3}));
  // rsltPaint takes no page number as a parameter. It draws the page that this global names.
  current_print_page_no = 1;
  TRecordingDC dc;
  TRect rect;
  p.window->rsltPaint(dc, 0, rect);
  ASSERT_FALSE(dc.ops.empty());
  // The fixed-pitch font has to be chosen before any text is drawn, since the columns are lined up
  // with blanks. The operation carries the width and height of a character cell.
  ASSERT_EQ(dc.ops[0].kind, TDrawOp::FixedFont);
  const int cell_w = dc.ops[0].x, cell_h = dc.ops[0].y;
  // With the lines starting at x = 10, a cell may be at most 8 units wide: 10 + 78 * 8 = 634 fits
  // into 640, while a width of 9 would need 712.
  EXPECT_LE(kStandingsLeft + 78 * cell_w, 640);  // a whole line fits the page width
  EXPECT_LE(cell_h, kStandingsRowHeight);        // and its row
  const auto texts = dc.Texts();
  ASSERT_EQ(texts.size(), 4u);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x, 10);
    EXPECT_EQ(texts[i].y, 14 * static_cast<int>(i + 1));
  }
  EXPECT_EQ(texts[1].text.size(), 78u);
}

TEST(StandingsPage, HeaderLabelsStandOverTheirColumns) {
  const std::string header = kStandingsHeader;
  EXPECT_EQ(header, "PL  Name                  R1 R2 R3 R4 R5 R6 Total Rmng   Final      Rnr Up");
  const std::pair<const char*, std::size_t> labels[] = {
      {"PL", 0},  {"Name", 4}, {"R1", 26},    {"R2", 29},   {"R3", 32},    {"R4", 35},
      {"R5", 38}, {"R6", 41},  {"Total", 44}, {"Rmng", 50}, {"Final", 57}, {"Rnr Up", 68}};
  // find returns the first match, so this also proves that no label turns up earlier in the
  // header.
  for (const auto& [label, col] : labels) EXPECT_EQ(header.find(label), col) << label;
}

TEST(StandingsPage, MissingFileDrawsNothingEmptyFileOnlyTheHeader) {
  StandingsPool p;
  current_print_page_no = 1;
  TRecordingDC dc;
  TRect rect;
  p.window->rsltPaint(dc, 0, rect);
  // Not even the font is chosen when the file is missing.
  EXPECT_TRUE(dc.ops.empty());
  p.pool.write("SCORE.TXT", "");
  EXPECT_EQ(standings_page(*p.window, 1), std::vector<std::string>{kStandingsHeader});
}

TEST(StandingsPage, ContestantLineColumns) {
  StandingsPool p;
  p.pool.write("SCORE.TXT",
               score_line({"SMITH", "JOHN", 7, 42, 127, 40, 5, -1, {31, 28, 20, 16, 0, 32}}));
  const auto page = standings_page(*p.window, 1);
  ASSERT_EQ(page.size(), 2u);
  // The widths add up to the 78 columns of a line: place 4, name 21, six rounds of 3 and a total
  // of 4, remaining points with marker 10, final team 10, a blank, runner-up 10. The runner-up of
  // -1 leaves its cell blank.
  EXPECT_EQ(page[1], std::string("  1 ") + "SMITH, JOHN          " + " 31 28 20 16  0 32 127" +
                         "    40    " + "Team05    " + " " + "          ");
}

// One contestant measured against a best total of 100. ME appears when total and remaining points
// together stay below the best, as in 60 + 39 = 99, or when the entry's winner_list value is 0.
struct MarkerCase {
  int total, remain, entry;
  std::int16_t winner;  // winner_list of the entry
  const char* cell;     // columns 47-56
};

TEST(StandingsPage, MarksContestantsWhoCannotWin) {
  const MarkerCase cases[] = {
      {60, 40, 3, 1, "    40    "},    // can still reach the best total exactly
      {60, 39, 3, 1, "    39 ME "},    // one point short
      {100, 0, 3, 1, "     0    "},    // the leader
      {100, 0, 3, 0, "     0 ME "},    // the leader, who wins in no outcome
      {100, 0, 999, 0, "     0 ME "},  // the last entry number
  };
  for (const auto& c : cases) {
    StandingsPool p;
    // No scoring run takes place here, so the best total and the winner list are set by hand.
    max_score = 100;
    winner_list[c.entry] = c.winner;
    p.pool.write("SCORE.TXT", score_line({"A", "B", 0, c.entry, c.total, c.remain}));
    const auto page = standings_page(*p.window, 1);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[1].substr(47, 10), c.cell) << c.total << " " << c.remain << " " << c.winner;
  }
}

TEST(StandingsPage, AnEntryNumberOutOfRangeIsNotLookedUp) {
  StandingsPool p;
  // With every element at 0, any entry that is looked up gets the ME marker. The total equals the
  // best one, so a blank marker can only mean that the list was not consulted.
  for (auto& w : winner_list) w = 0;
  max_score = 50;
  // File name columns 50-52 read "-5.": no entry number of the list.
  std::string line = score_line({"A", "B", 0, 0, 50, 0});
  // The new name and its blank are as long as the 12 characters they replace, so the columns after
  // it stay in place.
  line.replace(45, 12, "ENTRY-5.QVR ");
  p.pool.write("SCORE.TXT", line);
  const auto page = standings_page(*p.window, 1);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[1].substr(47, 10), "     0    ");
}

TEST(StandingsPage, NameCells) {
  const struct {
    const char* last;
    const char* first;
    const char* cell;
  } cases[] = {
      {"SMITH", "", "SMITH,               "},
      {"ABCDEFGHIJKLMNOPQRST", "JONATHAN", "ABCDEFGHIJKLMNOPQRST,"},
      {"LEE", "MARY ANN ELIZABETH", "LEE, MARY ANN ELIZABE"},
      {"O NEIL\t", "AL", "O NEIL, AL           "},
      // Cut and padded by characters: each accented letter is two bytes.
      {"Muñoz-García", "José", "Muñoz-García, José   "},
      {"Ñúñez-Öztürk", "Zoë Élodie Marie", "Ñúñez-Öztürk, Zoë Élo"},
  };
  for (const auto& c : cases) {
    StandingsPool p;
    p.pool.write("SCORE.TXT", score_line({c.last, c.first, 0, 0, 1}));
    const auto page = standings_page(*p.window, 1);
    ASSERT_EQ(page.size(), 2u);
    const std::string& line = page[1];
    // The cell is 21 characters wide, not 21 bytes. "Muñoz-García, José" with its three blanks
    // takes 24 bytes, so the round scores start at byte 28 of the line, where a plain ASCII name
    // puts them at 25.
    const std::size_t name_bytes = utf8_prefix(std::string_view(line).substr(4), 21);
    EXPECT_EQ(line.substr(4, name_bytes), c.cell);
    EXPECT_EQ(utf8_chars(line), 78u) << line;
    // The round scores follow in the header's columns.
    EXPECT_EQ(line.substr(4 + name_bytes, 3), "  1") << line;
  }
}

TEST(StandingsPage, TeamCells) {
  StandingsPool p;
  std::string setup = standard_setup();
  setup.replace(0, 6, "ABCDEFGHIJKLMNO");  // team 0: 15 characters
  // The longer name of team 0 has moved everything after it by 9 bytes, so the other names are
  // searched for and not replaced at fixed offsets.
  setup.replace(setup.find("Team01"), 6, "Utah");
  setup.replace(setup.find("Team02"), 6, "Gaëls de Montréal");  // cut by characters
  p.pool.write("SETUP.QVS", setup);
  // Created after the setup file is written, so that the new team names are the ones it shows.
  TMyWindow w;
  // Teams run from 0 to 63. Numbers on either side, such as -1, 64 and 99, give ten blanks, so the
  // line keeps its width. The two cells are separated by one blank, which makes 21 characters.
  const struct {
    int fin, rup;
    const char* cells;
  } cases[] = {
      {0, 1, "ABCDEFGHIJ Utah      "},
      {-1, 63, "           Team63    "},
      {64, 99, "                     "},
      {2, 1, "Gaëls de M Utah      "},
  };
  for (const auto& c : cases) {
    p.pool.write("SCORE.TXT", score_line({"A", "B", 0, 0, 10, 0, c.fin, c.rup}));
    const auto page = standings_page(w, 1);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[1].substr(57), c.cells) << c.fin << " " << c.rup;
  }
  // The buffer has to hold ten characters and the terminator, and a character may take more than
  // one byte: "Gaëls de M" alone is 11 bytes.
  char out[kTeamCellSize];
  w.sprintf_team_name(out, -1);
  EXPECT_STREQ(out, "          ");
  w.sprintf_team_name(out, 0);
  EXPECT_STREQ(out, "ABCDEFGHIJ");
  w.sprintf_team_name(out, 1);
  EXPECT_STREQ(out, "Utah      ");
  w.sprintf_team_name(out, 64);
  EXPECT_STREQ(out, "          ");
}

TEST(StandingsPage, OneReadingServesAWholePrintJob) {
  StandingsPool p;
  p.pool.write("SCORE.TXT", score_file_of_totals(std::vector<int>(60, 7)));
  // While this object lives, the standings are read once and kept. Page 2 therefore still has its
  // ten contestants and the header after the file has been overwritten. Without it each page would
  // be read anew, and a change between two pages could drop or repeat contestants.
  TStandingsJob job;
  EXPECT_EQ(standings_page(*p.window, 1).size(), 51u);
  p.pool.write("SCORE.TXT", "");
  EXPECT_EQ(standings_page(*p.window, 2).size(), 11u);
}

}  // namespace
