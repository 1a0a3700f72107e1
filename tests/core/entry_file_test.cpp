// The entry and key file format read from memory and from a file, called
// directly: parse_entry and read_entry_file.
#include "core/entry_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "support/brackets.h"
#include "support/test_folder.h"

namespace {

void expect_picks(const TEntry& e, const TPicks& p) {
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) ASSERT_EQ(e.picks[r][j], p[r][j]) << r << " " << j;
}

TEST(ParseEntry, ReadsTheNamesAndPicksItsFormatWrites) {
  TPicks p;
  varied_bracket(p, 11);
  TEntry e;
  ASSERT_EQ(parse_entry(entry_file_text("ENTRY007.QVR", "SMITH", "JOHN", p), e),
            TEntryReadError::None);
  EXPECT_STREQ(e.last_name, "SMITH");
  EXPECT_STREQ(e.first_name, "JOHN");
  expect_picks(e, p);

  TEntry again;
  ASSERT_EQ(parse_entry(format_entry("ENTRY007.QVR", e), again), TEntryReadError::None);
  EXPECT_EQ(format_entry("ENTRY007.QVR", again), format_entry("ENTRY007.QVR", e));
}

// Line ends of the old platform, no final line feed, a block header with more
// text after it, padded and suffixed picks, lines after the last pick.
TEST(ParseEntry, ReadsLinesTolerantly) {
  TPicks p;
  first_team_bracket(p);
  std::string text = entry_file_text("ENTRY007.QVR", "SMITH", "JOHN", p);
  text.replace(text.find("PICKS-32"), 8, "PICKS-32 round one");
  text.replace(text.find("PICKS-1\n"), 8, "PICKS-16\n");  // "PICKS-1" begins it
  text.replace(text.find("PICKS-32 round one\n0\n") + 19, 2, "   0xyz\n");
  for (const std::string& variant :
       {crlf(text), crlf(text).substr(0, crlf(text).size() - 2), text + "extra\nlines\n"}) {
    TEntry e;
    ASSERT_EQ(parse_entry(variant, e), TEntryReadError::None);
    expect_picks(e, p);
  }
}

TEST(ParseEntry, NamesAreCutAndCleaned) {
  TPicks p;
  first_team_bracket(p);
  TEntry e;
  ASSERT_EQ(parse_entry(entry_file_text("E", "   LEADING BLANKS AND A LONG NAME", "\tANN", p), e),
            TEntryReadError::None);
  EXPECT_STREQ(e.last_name, "LEADING BLANKS AN");  // cut to 20 characters, then the blanks gone
  EXPECT_STREQ(e.first_name, "ANN");
}

// An empty or unreadable pick line, or a number no 16-bit pick holds, is no
// pick; so is a pick the pick rules do not allow.
TEST(ParseEntry, UnreadableAndImpossiblePicksCountAsNoPick) {
  TPicks p;
  first_team_bracket(p);
  std::string text = entry_file_text("E", "SMITH", "JOHN", p);
  const std::size_t at = text.find("PICKS-32\n") + 9;  // round 1 slots 0 and 1: "0", "2"
  text.replace(at, 4, "\n70000\n");
  const std::size_t r2 = text.find("PICKS-16\n") + 9;  // round 2 slot 0: "0", team 0 not in it
  text.replace(r2, 1, "1");
  TEntry e;
  ASSERT_EQ(parse_entry(text, e), TEntryReadError::None);
  EXPECT_EQ(e.picks[0][0], -1);
  EXPECT_EQ(e.picks[0][1], -1);
  EXPECT_EQ(e.picks[0][2], 4);
  for (int r = 1; r < kRounds; ++r) EXPECT_EQ(e.picks[r][0], -1) << r;  // the chain on team 0
  EXPECT_EQ(e.picks[5][0], -1);
  EXPECT_EQ(e.picks[4][1], 32);
}

TEST(ParseEntry, ABrokenTextSaysWhyAndLeavesTheEntryAlone) {
  TPicks p;
  first_team_bracket(p);
  const std::string good = entry_file_text("ENTRY007.QVR", "SMITH", "JOHN", p);
  std::string bad_header = good;
  bad_header.replace(bad_header.find("PICKS-8"), 7, "picks-8");
  const struct {
    const char* what;
    std::string text;
    TEntryReadError error;
  } cases[] = {
      {"empty", "", TEntryReadError::UnexpectedEnd},
      {"names only", "H\nSMITH\nJOHN\n", TEntryReadError::UnexpectedEnd},
      {"cut in the picks", good.substr(0, good.size() / 2), TEntryReadError::UnexpectedEnd},
      {"a block header in small letters", bad_header, TEntryReadError::Format},
      // A header line longer than one read takes two: every line slips by one.
      {"a long header line", entry_text(std::string(150, 'H'), "SMITH", "JOHN", p),
       TEntryReadError::Format},
  };
  for (const auto& c : cases) {
    TEntry e;
    std::snprintf(e.last_name, sizeof e.last_name, "KEPT");
    e.picks[3][1] = 9;
    EXPECT_EQ(parse_entry(c.text, e), c.error) << c.what;
    EXPECT_STREQ(e.last_name, "KEPT") << c.what;
    EXPECT_EQ(e.picks[3][1], 9) << c.what;
  }
}

TEST(ReadEntryFile, ReadsTheFileAndHandsBackItsBytes) {
  TestFolder pool;
  TPicks p;
  varied_bracket(p, 3);
  const std::string text = crlf(entry_file_text("ENTRY003.QVR", "COLE", "ANN", p));
  pool.write("ENTRY003.QVR", text);
  TEntry e;
  std::string bytes;
  ASSERT_EQ(read_entry_file(pool.path("ENTRY003.QVR").c_str(), e, &bytes), TEntryReadError::None);
  EXPECT_STREQ(e.last_name, "COLE");
  expect_picks(e, p);
  EXPECT_EQ(bytes, text);  // as it is on disk, CR LF and all

  pool.write("ENTRY004.QVR", "not an entry\n");
  bytes.clear();
  EXPECT_EQ(read_entry_file("ENTRY004.QVR", e, &bytes), TEntryReadError::UnexpectedEnd);
  EXPECT_EQ(bytes, "not an entry\n");
  EXPECT_STREQ(e.last_name, "COLE");
}

TEST(ReadEntryFile, WhatCannotBeOpenedIsAnOpenError) {
  TestFolder pool;
  ASSERT_EQ(mkdir(pool.path("ENTRY005.QVR").c_str(), 0700), 0);
  TEntry e;
  std::snprintf(e.first_name, sizeof e.first_name, "KEPT");
  std::string bytes = "untouched";
  EXPECT_EQ(read_entry_file("MISSING.QVR", e, &bytes), TEntryReadError::Open);
  EXPECT_EQ(read_entry_file("ENTRY005.QVR", e, &bytes), TEntryReadError::Open);
  EXPECT_STREQ(e.first_name, "KEPT");
  EXPECT_EQ(bytes, "untouched");
}

}  // namespace
