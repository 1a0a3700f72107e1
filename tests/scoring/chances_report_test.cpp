// The chances as text: the CSV header and quoting, the table's columns with
// names of up to 20 bytes of UTF-8, the header lines of exact and estimated
// runs, the needs section, and the same text on any number of threads.
#include "scoring/chances_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "scoring/chances.h"
#include "scoring/chances_pools.h"

namespace {

// Splits at every line break, even one inside a quoted CSV field, so such a row takes two
// elements. A final line break adds no empty element.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Display columns before byte offset end of line (one per character).
size_t columns_before(const std::string& line, size_t end) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: a Z followed by a
  // two-byte letter is three bytes but two columns.
  for (size_t i = 0; i < end && i < line.size(); ++i)
    n += (static_cast<unsigned char>(line[i]) & 0xc0) != 0x80;
  return n;
}

// Steps from lead byte to lead byte and checks that the right number of continuation bytes
// follows, which finds a character cut in half by a column or field limit.
bool valid_utf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    // A length of 0 marks a continuation byte where a character should start, as is left when the
    // front of a character is cut off.
    const size_t len = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
    // The second test catches a character whose last bytes are missing at the end of the text, and
    // keeps the loop below inside the string.
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
    i += len;
  }
  return true;
}

void set_names(TEntry& e, const char* last, const char* first) {
  // Zeroed first so nothing of the old, perhaps longer, name is left behind. A name as long as the
  // field fills it with no terminator.
  std::memset(e.last_name, 0, sizeof e.last_name);
  std::memset(e.first_name, 0, sizeof e.first_name);
  std::memcpy(e.last_name, last, std::min(std::strlen(last), sizeof e.last_name));
  std::memcpy(e.first_name, first, std::min(std::strlen(first), sizeof e.first_name));
}

// Five entries, their file names and the team names, built the same way for each test. Entries and
// files share an index, so a test that changes entry 2 finds it under ENTRY002.QVR.
struct TSmallPool {
  TSmallPool() {
    std::mt19937 rng(31);
    // Six open games make 2^6 = 64 outcomes, a number the tests below expect in the text; the key
    // is drawn before the entries, which need it.
    key = random_key(rng, 6);
    entries = random_entries(rng, key, {.entries = 5, .clones = 0.2});
    for (int t = 0; t < kTeams; ++t) teams.push_back("Team name " + std::to_string(t));
    for (size_t i = 0; i < entries.size(); ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03zu.QVR", i);
      files.push_back(name);
    }
  }
  TKey key;
  std::vector<TEntry> entries;
  std::vector<std::string> files, teams;
};

TEST(ChancesCsv, HeaderRowAndOneRowPerEntry) {
  TSmallPool pool;
  const TChancesResult r = compute_chances(pool.key.picks, pool.entries);
  const std::vector<std::string> lines = lines_of(chances_csv(r, pool.files, pool.entries));
  ASSERT_EQ(lines.size(), pool.entries.size() + 1);
  EXPECT_EQ(lines[0],
            "file,last_name,first_name,total,max_total,best_place,worst_place,won_alone,"
            "tied_first,outcomes,chance,tie_chance,seeded_chance,seeded_tie_chance");
  const TEntryChances& e = r.entries[0];
  // Stops after the outcomes column, so the row is compared up to its whole numbers and the format
  // of the chances is left out.
  const std::string want = "ENTRY000.QVR,LAST0,FIRST0," + std::to_string(e.total) + "," +
                           std::to_string(e.max_total) + "," + std::to_string(e.best_place) + "," +
                           std::to_string(e.worst_place) + "," + std::to_string(e.won_alone) + "," +
                           std::to_string(e.tied_first) + ",64,";
  EXPECT_EQ(lines[1].substr(0, want.size()), want);
}

TEST(ChancesCsv, QuotesFieldsWithCommasQuotesAndLineBreaksAndLeavesUnknownPlacesEmpty) {
  TSmallPool pool;
  set_names(pool.entries[0], "O'Hara, Jr", "Ann \"Annie\"");
  set_names(pool.entries[1], "Line\nBreak", "Plain");
  pool.files[2] = "a,b.QVR";
  TChancesOptions options;
  // Without places the two columns must stay in the row but hold nothing, so that later columns do
  // not shift.
  options.places = false;
  const TChancesResult r = compute_chances(pool.key.picks, pool.entries, options);
  const std::string csv = chances_csv(r, pool.files, pool.entries);
  // The leading line break ties the match to the start of a row. Quotes inside a quoted field are
  // doubled.
  EXPECT_NE(csv.find("\nENTRY000.QVR,\"O'Hara, Jr\",\"Ann \"\"Annie\"\"\","), std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\nENTRY001.QVR,\"Line\nBreak\",Plain,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n\"a,b.QVR\",LAST2,FIRST2,"), std::string::npos) << csv;
  // The most total is followed by two empty fields, best and worst place, which gives three commas
  // in a row.
  const std::string tail = "," + std::to_string(r.entries[3].max_total) + ",,,";
  EXPECT_NE(lines_of(csv)[5].find(tail), std::string::npos) << "best and worst left empty";
}

TEST(ChancesTable, TwentyByteUtf8NamesKeepTheColumnsInLine) {
  TSmallPool pool;
  // Ten two-byte letters: 20 bytes, 10 columns.
  set_names(pool.entries[0],
            "\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89"
            "\xc3\x89\xc3\x89",
            "Z\xc3\xbc");
  // Seven three-byte signs fill all 21 bytes with no terminator: the 20 that
  // count end inside the seventh, which is left out.
  std::memcpy(
      pool.entries[1].last_name,
      "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac",
      sizeof pool.entries[1].last_name);
  // A long plain name, cut to the column.
  set_names(pool.entries[2], "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST");
  const TChancesResult r = compute_chances(pool.key.picks, pool.entries);
  const std::string table = chances_table(r, pool.files, pool.entries, pool.teams);
  // A name cut by bytes in the middle of a character would fail here, whichever row it is in.
  EXPECT_TRUE(valid_utf8(table));
  EXPECT_NE(table.find("\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89"
                       "\xc3\x89, Z\xc3\xbc "),
            std::string::npos);
  // Six signs, 18 bytes, are what is left of the unterminated field, and the first name follows
  // directly, with nothing read from beyond the field.
  EXPECT_NE(
      table.find(
          " \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac, FIRST1 "),
      std::string::npos);
  // 20 letters, a comma, a space and 10 letters make 32 columns, where the name is cut; the file
  // name follows after one space.
  EXPECT_NE(table.find("ABCDEFGHIJKLMNOPQRST, ABCDEFGHIJ ENTRY002.QVR"), std::string::npos);

  // Every row has its file name at the same column as the header's "File".
  const std::vector<std::string> lines = lines_of(table);
  // Looks for the line that starts with Rank, so the number of lines above the table does not
  // matter.
  size_t header = 0;
  while (header < lines.size() && lines[header].rfind("Rank", 0) != 0) ++header;
  ASSERT_LT(header, lines.size());
  const size_t file_column = columns_before(lines[header], lines[header].find("File"));
  // One row per entry follows the header. The search is for the part common to all five file
  // names, so the order of the rows is free.
  for (size_t row = 1; row <= pool.entries.size(); ++row) {
    const std::string& line = lines[header + row];
    const size_t at = line.find("ENTRY00");
    ASSERT_NE(at, std::string::npos) << line;
    // Compared in columns because byte offsets differ: ten two-byte letters take 20 bytes but 10
    // columns.
    EXPECT_EQ(columns_before(line, at), file_column) << line;
  }
}

TEST(ChancesTable, HeaderSaysExactOrEstimatedAndContendersGetTheirNeeds) {
  TSmallPool pool;
  const TChancesResult exact = compute_chances(pool.key.picks, pool.entries);
  const std::string table = chances_table(exact, pool.files, pool.entries, pool.teams);
  EXPECT_NE(table.find("Open games: 6\n"), std::string::npos) << table;
  EXPECT_NE(table.find("Outcomes played out: 64, every one (exact)\n"), std::string::npos);
  EXPECT_NE(table.find("WHAT THE CONTENDERS NEED"), std::string::npos);
  for (size_t i = 0; i < exact.entries.size(); ++i) {
    const TEntryChances& e = exact.entries[i];
    // An entry that never comes first, or that depends on no particular team, has no need to look
    // for.
    if (e.won_alone + e.tied_first == 0 || e.needs.empty()) continue;
    // The text counts rounds from 1, the result from 0: round 5 is printed as round 6.
    const std::string need = "Team name " + std::to_string(e.needs[0].team) + " (round " +
                             std::to_string(e.needs[0].round + 1) + ")";
    EXPECT_NE(table.find(need), std::string::npos) << need << "\n" << table;
  }

  TChancesOptions options;
  // 64 outcomes are few enough to play out, so sampling has to be forced to get the estimated
  // header.
  options.force_sampling = true;
  options.samples = 400;
  const TChancesResult estimate = compute_chances(pool.key.picks, pool.entries, options);
  const std::string estimated = chances_table(estimate, pool.files, pool.entries, pool.teams);
  // The margin is the 95% one for a share of one half: 1.96 * sqrt(0.25 / 400) = 0.049, or 4.9
  // points.
  EXPECT_NE(estimated.find("Outcomes drawn: 400 with every game a coin flip and 400 by the seeds "
                           "(estimated, 95% margin +/- 4.900 points)"),
            std::string::npos)
      << estimated;
  EXPECT_NE(estimated.find("Best and worst places not worked out"), std::string::npos);
}

TEST(ChancesTable, TonightsGamesBySwingLeavingOutThoseThatDoNotMoveIt) {
  // Two entries, three next games: the second game does not move the first
  // entry, whose largest swing is the third; the second entry cannot win.
  TChancesResult r;
  // The result is filled in by hand, so the expected lines depend on the report code and not on a
  // search.
  r.open_games = 7;
  r.outcomes = 128;
  r.next_games = {{56, 0, 8}, {57, 16, 24}, {58, 32, 40}};
  r.entries.resize(2);
  TEntryChances& e = r.entries[0];
  // The figures agree with each other: 40 of 128 is 31.25% and 8 of 128 is 6.25%, so the line
  // starts from 37.5%, won alone and tied together. The seeded start is 30 + 2.5 = 32.5%.
  e.won_alone = 40;
  e.tied_first = 8;
  e.chance = 31.25;
  e.tie_chance = 6.25;
  e.seeded_chance = 30;
  e.seeded_tie_chance = 2.5;
  // For each game, the chance if the first team wins and if the second wins, then the same two by
  // the seeds. The swings are 25, 0 and 75 points, so the third game is listed first and the
  // second not at all.
  e.rooting = {{50, 25, 40, 20}, {37.5, 37.5, 32.5, 32.5}, {75, 0, 65, 0}};
  std::vector<TEntry> entries(2);
  std::snprintf(entries[0].last_name, sizeof entries[0].last_name, "Ñúñez");
  std::snprintf(entries[0].first_name, sizeof entries[0].first_name, "Zoë");
  std::snprintf(entries[1].last_name, sizeof entries[1].last_name, "Loser");
  const std::vector<std::string> files = {"ENTRY000.QVR", "ENTRY001.QVR"};
  std::vector<std::string> teams(kTeams);
  for (int t = 0; t < kTeams; ++t) teams[t] = "Team " + std::to_string(t);
  // Two names of 19 letters, long enough to show that the figures still line up after the longest
  // label.
  teams[0] = "Fairleigh Dickinson";
  teams[32] = "Texas A&M-Corpus Ch";
  const std::string table = chances_table(r, files, entries, teams);
  const size_t at = table.find("WHAT TONIGHT'S GAMES MEAN");
  ASSERT_NE(at, std::string::npos) << table;
  const std::vector<std::string> lines = lines_of(table.substr(at));
  // The shorter label of the Fairleigh Dickinson game gets an extra space after its colon, which
  // keeps the percentages under each other.
  const std::vector<std::string> want = {
      "Ñúñez, Zoë (ENTRY000.QVR)",
      "  Texas A&M-Corpus Ch beats Team 40:  37.500% ->  75.000%   seeded  32.500% ->  65.000%",
      "  Team 40 beats Texas A&M-Corpus Ch:  37.500% ->   0.000%   seeded  32.500% ->   0.000%",
      "  Fairleigh Dickinson beats Team 8:   37.500% ->  50.000%   seeded  32.500% ->  40.000%",
      "  Team 8 beats Fairleigh Dickinson:   37.500% ->  25.000%   seeded  32.500% ->  20.000%",
  };
  // Ends the test before lines[6 + i] could run past the end. The entry's own block starts six
  // lines after the section title.
  ASSERT_GE(lines.size(), 6 + want.size()) << table;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[6 + i], want[i]) << table;
  EXPECT_EQ(lines.size(), 6 + want.size()) << "nothing for the entry that cannot win\n" << table;
  EXPECT_EQ(table.find("Team 16 beats"), std::string::npos) << table;
  EXPECT_EQ(chances_rooting_text(r, 1, teams), "");

  const std::vector<std::string> csv = lines_of(rooting_csv(r, files, entries, teams));
  // A header and three rows: unlike the text, the CSV keeps the game that moves nothing, while the
  // entry that cannot win has no rows.
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_EQ(csv[0], kRootingCsvHeader);
  // Rows follow next_games, not the swing, and game numbers are printed from 1, so game 56 appears
  // as 57.
  EXPECT_EQ(csv[1], "ENTRY000.QVR,Ñúñez,Zoë,57,Fairleigh Dickinson,Team 8,50,25,40,20");
  EXPECT_EQ(csv[3], "ENTRY000.QVR,Ñúñez,Zoë,59,Texas A&M-Corpus Ch,Team 40,75,0,65,0");
  // A cancelled run gives the header alone, even though its rooting figures are still filled in.
  r.cancelled = true;
  EXPECT_EQ(rooting_csv(r, files, entries, teams), std::string(kRootingCsvHeader) + "\n");
}

TEST(ChancesReport, TheSameTextOnAnyNumberOfThreads) {
  std::mt19937 rng(8);
  // 14 open games make 16384 outcomes to share out between the threads.
  const TKey key = random_key(rng, 14);
  const std::vector<TEntry> entries = random_entries(rng, key, {.entries = 60, .clones = 0.2});
  const std::vector<std::string> files(entries.size(), "ENTRY.QVR");
  // Left empty on purpose, so the table has to fall back on a numbered team label.
  const std::vector<std::string> teams;
  std::string table, csv;
  // One thread must come first, since its texts are what the other runs are compared with.
  for (int threads : {1, 2, 8}) {
    TChancesOptions options;
    options.threads = threads;
    const TChancesResult r = compute_chances(key.picks, entries, options);
    const std::string t = chances_table(r, files, entries, teams);
    const std::string c = chances_csv(r, files, entries);
    if (threads == 1) {
      table = t;
      csv = c;
      EXPECT_NE(t.find("Team "), std::string::npos) << "teams without names";
      continue;
    }
    // Whole texts are compared, so a sum that depends on how the work is split fails as soon as it
    // changes a printed digit.
    EXPECT_EQ(t, table) << threads << " threads";
    EXPECT_EQ(c, csv) << threads << " threads";
  }
}

}  // namespace
