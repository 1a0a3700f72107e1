// quorvane-batch import and export-csv: a pool's entries out as CSV and back
// in as the same files; a file with bad rows reported, and nothing written
// unless asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/entry_csv.h"
#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/test_pool.h"

namespace {

// Writes a handful of entries, runs quorvane-batch on the pool's folder and judges it by the exit
// status, the report and the folder's files. The first test sends entries out as CSV and into a
// second pool, then compares the two folders byte for byte. The second works one pool through a
// fixed order: a refused import, a report alone, a real import and a repeat, each step relying on
// what the one before left on disk. The third gives wrong arguments and unfit files, and expects
// no new file.
std::string entry_name(int i) {
  char name[16];
  // The number is padded to three digits, so 7 gives ENTRY007.QVR. The import hands out names of
  // the same form from ENTRY000.QVR up, which lets the two folders match name for name.
  std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
  return name;
}

// The folder's files other than the setup file, with their contents.
std::vector<std::pair<std::string, std::string>> contents(const std::string& dir) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    const std::string name = f.path().filename().string();
    std::string text;
    std::FILE* in = std::fopen(f.path().c_str(), "rb");
    // c is an int so that EOF stays distinct from a byte of 0xFF. A file that cannot be opened
    // skips the loop and is listed with empty contents.
    for (int c; in && (c = std::fgetc(in)) != EOF;) text += static_cast<char>(c);
    if (in) std::fclose(in);
    out.emplace_back(name, text);
  }
  // A directory iterator gives no fixed order, so without the sort two equal folders could compare
  // as different.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(BatchImport, ExportedEntriesImportIntoAnEmptyPoolAsTheSameFiles) {
  TestPool pool;
  pool.write("SETUP.QVS", long_names_setup());
  TPicks p;
  // A comma, an apostrophe, quotes and a two-byte UTF-8 letter: text that CSV must quote or carry
  // through unchanged.
  const char* lasts[] = {"Worthington-Blakesly", "O'Brien, Jr.", "\"Quoted\"", "M\xC3\xBCller"};
  for (int i = 0; i < 12; ++i) {
    varied_bracket(p, 40 + i);
    // The four last names repeat, so the number in the first name keeps people apart: entries 1
    // and 5 are both O'Brien, but 5 is "Ann 5". The first four also try an empty first name.
    write_entry(pool, entry_name(i), lasts[i % 4], i < 4 ? "" : "Ann " + std::to_string(i), p);
  }
  TBatchRun r = run_batch_in(pool.dir(), "export-csv out.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  // rfind with position 0 can match only at the start, so the result is 0 just when the file
  // begins with the header.
  EXPECT_EQ(pool.read("out.csv").rfind(entries_csv_header() + "\r\n", 0), 0u);

  const std::string copy = pool.path("copy");
  std::filesystem::create_directory(copy);
  // The second pool gets the same teams but no entries, so its numbering starts at ENTRY000.QVR
  // too.
  std::filesystem::copy_file(pool.path("SETUP.QVS"), copy + "/SETUP.QVS");
  r = run_batch_in(copy, "import ../out.csv --yes");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("../out.csv:2 Worthington-Blakesly: accepted as ENTRY000.QVR"),
            std::string::npos)
      << r.out;
  std::filesystem::remove(pool.path("out.csv"));
  auto original = contents(pool.dir());
  // The first pool also holds the folder "copy", which the second has no counterpart for; out.csv
  // was removed for the same reason.
  original.erase(std::remove_if(original.begin(), original.end(),
                                [](const auto& f) { return f.first == "copy"; }),
                 original.end());
  EXPECT_EQ(contents(copy), original);
}

TEST(BatchImport, BadRowsAreReportedAndNothingIsWrittenUnlessSkipped) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  varied_bracket(p, 1);
  // This entry makes two later rows bad: one repeats its names with another bracket, the other
  // repeats bracket 1 under other names.
  write_entry(pool, "ENTRY000.QVR", "Held", "Already", p);
  // Two good rows and one of each kind of bad row, from a form export.
  std::string csv = "\xEF\xBB\xBF" + entries_csv_header() + "\r\n";
  auto row = [&](const std::string& last, const std::string& first, const TPicks& picks) {
    csv += csv_row(last, first, picks, "team%02d");  // team names in another case
  };
  varied_bracket(p, 2);
  row("Good", "One", p);
  varied_bracket(p, 3);
  row("Held", "Already", p);
  varied_bracket(p, 1);
  row("Same", "Bracket", p);
  varied_bracket(p, 4);
  // Index 7 of the first round is the game reported as g8, and team 40 is not one of the two that
  // play it.
  p[0][7] = 40;
  row("Far", "Away", p);
  varied_bracket(p, 5);
  // Round six has one game, the last of 32 + 16 + 8 + 4 + 2 + 1 = 63, hence g63 in the report.
  p[5][0] = -1;
  row("No", "Champion", p);
  varied_bracket(p, 6);
  row("\"A name much longer than twenty bytes\"", "X", p);
  varied_bracket(p, 7);
  row("Good", "Two", p);
  pool.write("in.csv", csv);
  const auto before = contents(pool.dir());

  TBatchRun r = run_batch_in(pool.dir(), "import in.csv --yes");
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_EQ(contents(pool.dir()), before);
  const char* expected[] = {
      "in.csv:2 One Good: accepted as ENTRY001.QVR",
      "in.csv:3 Already Held: refused: the same names as ENTRY000.QVR",
      "in.csv:4 Bracket Same: refused: the same bracket as ENTRY000.QVR",
      "in.csv:5 Away Far: refused: g8: Team40 cannot reach this game",
      "in.csv:6 Champion No: refused: a game without a pick (g63)",
      "in.csv:7 X: refused: the last name \"A name much longer than twenty bytes\" is longer",
      "in.csv:8 Two Good: accepted as ENTRY002.QVR",
      "2 accepted, 5 refused: nothing imported",
  };
  for (const char* line : expected)
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;

  // Without --yes the report alone; with --skip-bad the good rows are saved.
  r = run_batch_in(pool.dir(), "import in.csv --skip-bad");
  // Status 1 stands for bad rows passed over, whether or not the good ones were saved; without
  // --skip-bad they give 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(contents(pool.dir()), before);
  r = run_batch_in(pool.dir(), "import in.csv --skip-bad --yes");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("2 imported, 5 refused"), std::string::npos) << r.out;
  EXPECT_NE(pool.read("ENTRY002.QVR").find("\nGood\nTwo\nPICKS-32\n"), std::string::npos);
  // The same file again: its good rows are now the pool's own.
  r = run_batch_in(pool.dir(), "import in.csv");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("in.csv:2 One Good: refused: the same names as ENTRY001.QVR"),
            std::string::npos)
      << r.out;
}

TEST(BatchImport, WrongUseAndFilesThatAreNoBracketsAreRefused) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  pool.write("notes.txt", "Just some notes\n");
  const struct {
    const char* args;
    int status;
    const char* says;
  } cases[] = {
      {"import", 2, "import takes FILE..."},
      {"import --force in.csv", 2, "import takes FILE..."},
      {"import missing.csv --yes", 2, "missing.csv: refused: cannot be read"},
      {"import notes.txt --yes", 2, "notes.txt: the first row must be the header"},
      {"export-csv SCORE.TXT", 2, "one of the pool's files"},
      {"export-csv", 2, "export-csv takes FILE"},
  };
  for (const auto& c : cases) {
    const TBatchRun r = run_batch_in(pool.dir(), c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    // Both streams are searched together, so a case need not say which of them carries its
    // message.
    EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << c.args << "\n" << r.out << r.err;
  }
  // SCORE.TXT is refused as an export target though it does not exist yet, and it must not appear
  // here.
  EXPECT_EQ(pool.files(), (std::vector<std::string>{"SETUP.QVS", "notes.txt"}));
}

}  // namespace
