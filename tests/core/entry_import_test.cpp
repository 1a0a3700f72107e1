/*
 * Checks the way from CSV or form text to import rows, each either accepted or carrying the
 * reasons against it. Text passes through two steps: read_import_text turns it into brackets or a
 * file error, then check_import weighs the brackets against the teams, the entries already held
 * and one another. Small helpers build the input from one fixed team list and seeded brackets, so
 * a row and the entry it came from can be compared. Where text must read back unchanged,
 * format_entry output is what gets compared.
 */
#include "core/entry_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/csv_table.h"
#include "core/entry_csv.h"
#include "core/entry_file.h"
#include "core/entry_form_text.h"
#include "support/brackets.h"

namespace {

// Numbers are padded to two digits, so that apart from team 5 each name is "Team" and two digits,
// and no name is the start of another.
std::vector<std::string> teams() {
  std::vector<std::string> t;
  for (int i = 0; i < kTeams; ++i) t.push_back((i < 10 ? "Team0" : "Team") + std::to_string(i));
  t[5] = "Saint, \"Mary's\"";  // a name a CSV cell quotes
  return t;
}

TFolderEntry entry(const std::string& file, const char* last, const char* first, unsigned seed) {
  TFolderEntry e;
  e.file_name = file;
  std::snprintf(e.entry.last_name, sizeof e.entry.last_name, "%s", last);
  std::snprintf(e.entry.first_name, sizeof e.entry.first_name, "%s", first);
  varied_bracket(e.entry.picks, seed);
  return e;
}

// A CSV row for a bracket, by the names of its teams.
std::string row_of(const std::string& last, const std::string& first, const TPicks& p) {
  std::string row;
  append_csv_cell(row, last);
  row += ',';
  append_csv_cell(row, first);
  // This comma and the one that opens each game leave the third cell, the tie breaker, empty. That
  // makes 3 + 63 = 66 cells, the count the importer asks for.
  row += ',';
  for (int g = 0; g < kGames; ++g) {
    const TGameSlot at = game_slot(g);
    row += ',';
    // A game without a pick keeps its comma and gets an empty cell, so later games stay in their
    // columns.
    if (p[at.round][at.slot] >= 0) append_csv_cell(row, teams()[p[at.round][at.slot]]);
  }
  return row + "\n";
}

std::vector<TImportRow> import(const std::string& text,
                               const std::vector<TFolderEntry>& existing = {}) {
  const TImportFile file = read_import_text("in.csv", text, teams());
  // A file error is reported here but does not stop the helper; the caller's check on the row
  // count then fails too.
  EXPECT_EQ(file.error, "");
  return check_import(file.brackets, teams(), existing);
}

TEST(Csv, ReadsCellsAsSpreadsheetsQuoteThem) {
  const std::vector<TCsvRow> rows =
      parse_csv("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",x\"y,\n\nlast");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
  // A quote inside an unquoted cell is plain text, and a comma at the end of a row opens one more,
  // empty cell.
  EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"two\nlines", "x\"y", ""}));
  EXPECT_EQ(rows[1].line, 2);
  EXPECT_EQ(rows[2].line, 4);
  EXPECT_EQ(rows[2].cells, (std::vector<std::string>{""}));
  EXPECT_EQ(rows[3].cells, (std::vector<std::string>{"last"}));
  // What is written reads back as it was.
  for (const std::string cell : {"plain", "", "a,b", "q\"q", "line\r\nend", " space", "tab\t"}) {
    std::string text;
    append_csv_cell(text, cell);
    text += ",z";
    const std::vector<TCsvRow> back = parse_csv(text);
    ASSERT_EQ(back.size(), 1u) << cell;
    EXPECT_EQ(back[0].cells, (std::vector<std::string>{cell, "z"}));
  }
}

TEST(EntryImport, AcceptsGoodRowsWithByteOrderMarkAndLooseTeamNames) {
  TPicks p;
  varied_bracket(p, 3);
  std::string row = row_of("Smith", "Ann", p);
  // Team names in another case and with spaces around them match.
  const std::string team = teams()[p[0][0]];
  // Game 1 is the first place the name can occur, so only that cell changes: "Team00" would become
  // "  tEAM00 ".
  row.replace(row.find(team), team.size(), "  " + std::string("tEAM") + team.substr(4) + " ");
  const std::string header =
      "\xEF\xBB\xBF"
      "LAST_NAME, first_name ,tie_breaker";
  std::string head = header;
  for (int g = 1; g <= kGames; ++g) head += ",g" + std::to_string(g);
  // row already ends in a line feed, so ",,,\n" is a line of its own with four empty cells. It
  // must yield no row, hence the one row expected below.
  const std::vector<TImportRow> rows = import(head + "\r\n" + row + ",,,\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].accepted()) << import_report_line(rows[0]);
  EXPECT_STREQ(rows[0].entry.last_name, "Smith");
  EXPECT_EQ(std::memcmp(rows[0].entry.picks, p, sizeof p), 0);
  EXPECT_EQ(rows[0].line, 2);
}

TEST(EntryImport, RefusesEveryKindOfBadRowAndSaysWhy) {
  const std::vector<TFolderEntry> existing = {entry("ENTRY000.QVR", "Held", "Already", 1),
                                              entry("ENTRY001.QVR", "Other", "Bracket", 2)};
  TPicks good, p;
  varied_bracket(good, 9);
  std::string csv = entries_csv_header() + "\n";
  csv += row_of("Fine", "Row", good);  // line 2
  std::memcpy(p, good, sizeof p);
  csv += row_of("Held", "Already", good);  // 3: names of ENTRY000
  varied_bracket(p, 2);
  csv += row_of("Copy", "Cat", p);     // 4: bracket of ENTRY001
  csv += row_of("Fine", "Row", good);  // 5: names of line 2
  varied_bracket(p, 11);
  std::string unknown = row_of("Un", "Known", p);
  const std::string t = teams()[p[0][3]];
  // The commas on both sides make the match a whole cell. Slot 3 is the fourth game, hence g4 in
  // the report.
  unknown.replace(unknown.find("," + t + ","), t.size() + 2, ",Nowhere State,");
  csv += unknown;  // 6
  varied_bracket(p, 12);
  p[0][0] = 40;                     // a team of another part of the bracket
  csv += row_of("Far", "Away", p);  // 7
  varied_bracket(p, 13);
  // Game 33 is the first of round 2, after the 32 of round 1. The team put there belongs to that
  // part of the bracket, so the fault is the missing win in game 1, not an impossible team.
  p[1][0] = p[0][0] == 0 ? 1 : 0;  // the team that lost game 1 wins game 33
  if (p[2][0] == p[0][0]) p[2][0] = p[1][0];
  csv += row_of("Not", "Advanced", p);  // 8
  varied_bracket(p, 14);
  p[0][4] = -1;
  // Round 2 starts at g33 and round 3 at g49, so slots 2 and 1 are g35 and g50. Both lie on the
  // path of the winner of g5.
  p[1][2] = p[2][1] = -1;
  csv += row_of("Gaps", "Left", p);  // 9
  varied_bracket(p, 15);
  csv += row_of("Exactly-twenty-bytes", "\xC3\xA9", p);   // 10: both fit
  // Twenty bytes and then a two-byte letter make 22, over the limit of 20.
  csv += row_of("Longer-than-twenty-b\xC3\xA9", "X", p);  // 11
  varied_bracket(p, 16);
  csv += row_of("Line\nBreak", "X", p);  // 12
  csv += "Too,Few,Cells\n";              // 14
  varied_bracket(p, 17);
  csv += row_of("", "", p);  // 15
  const std::vector<TImportRow> rows = import(csv, existing);
  ASSERT_EQ(rows.size(), 13u);
  // Pairs the line a row starts on with a piece of its report; an empty piece means the row must
  // be accepted.
  const std::vector<std::pair<int, std::string>> expected = {
      {2, ""},
      {3, "the same names as ENTRY000.QVR"},
      {4, "the same bracket as ENTRY001.QVR"},
      {5, "the same names as in.csv:2"},
      {6, "g4: \"Nowhere State\" is no team of this pool"},
      {7, "g1: Team40 cannot reach this game"},
      {8, "g33: "},
      {9, "3 games without a pick (g5, g35, g50)"},
      {10, ""},
      {11, "the last name \"Longer-than-twenty-b\xC3\xA9\" is longer than the 20 bytes"},
      {12, "the last name holds a control character"},
      {14, "the row has 3 cells, not 66"},
      {15, "no contestant's name"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string report = import_report_line(rows[i]);
    EXPECT_EQ(rows[i].line, expected[i].first) << report;
    if (expected[i].second.empty()) {
      EXPECT_TRUE(rows[i].accepted()) << report;
    } else {
      EXPECT_FALSE(rows[i].accepted()) << report;
      EXPECT_NE(report.find(expected[i].second), std::string::npos) << report;
    }
  }
  EXPECT_NE(import_report_line(rows[6]).find("is not picked to win g1, which leads to it"),
            std::string::npos)
      << import_report_line(rows[6]);
}

TEST(EntryImport, RefusesAFileWithoutTheHeader) {
  const TImportFile file = read_import_text("x.csv", "name,picks\nA,B\n", teams());
  EXPECT_TRUE(file.brackets.empty());
  EXPECT_NE(file.error.find("x.csv: the first row must be the header"), std::string::npos);
}

TEST(EntryImport, FormTextReadsBackAndAFormOfAnotherPoolIsRefused) {
  const TFolderEntry e = entry("ENTRY004.QVR", "D'Arcy <b>", "Zo\xC3\xAB", 21);
  const std::string text = format_entry_form_text(e.entry, teams());
  // rfind from position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(text.rfind("QUORVANE ENTRY FORM 1\npool: ", 0), 0u);
  std::vector<TImportRow> rows = import(text);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].accepted()) << import_report_line(rows[0]);
  EXPECT_EQ(format_entry("ENTRY004.QVR", rows[0].entry), format_entry("ENTRY004.QVR", e.entry));
  // CR LF line ends, as a mail program may leave them, read the same.
  rows = import(crlf(text));
  EXPECT_TRUE(rows[0].accepted()) << import_report_line(rows[0]);

  std::vector<std::string> others = teams();
  // Swapping two names keeps the same set of teams but changes their places, which is enough to
  // make it another pool. The form still yields a row, and the refusal stands in that row's
  // report.
  std::swap(others[0], others[1]);
  const TImportFile file =
      read_import_text("f.txt", format_entry_form_text(e.entry, others), teams());
  rows = check_import(file.brackets, teams(), {});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(import_report_line(rows[0]).find("refused: a form from another pool"),
            std::string::npos);
}

TEST(EntryImport, ExportedEntriesImportToTheSameFiles) {
  std::vector<TFolderEntry> pool;
  for (int i = 0; i < 30; ++i) {
    const std::string n = std::to_string(i);
    // Names hold a comma and quotes to exercise the quoting, and the number in them keeps
    // contestants apart; two entries with equal names would be refused as duplicates.
    pool.push_back(entry("ENTRY" + std::string(3 - n.size(), '0') + n + ".QVR",
                         ("Last, \"" + n + "\"").c_str(), i % 2 ? "Ren\xC3\xA9" : "", i + 100));
    if (i % 3 == 0) pool.back().entry.tie_break = 140 + i;
  }
  const std::vector<TImportRow> rows = import(format_entries_csv(pool, teams()));
  ASSERT_EQ(rows.size(), pool.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i].accepted()) << import_report_line(rows[i]);
    const char* name = pool[i].file_name.c_str();
    EXPECT_EQ(format_entry(name, rows[i].entry), format_entry(name, pool[i].entry));
    // Compared on its own, so the check does not depend on format_entry writing the tie breaker.
    // Entries not divisible by three keep the default value.
    EXPECT_EQ(rows[i].entry.tie_break, pool[i].entry.tie_break);
  }
}

}  // namespace
