// Loading an entry or the key into the window: OpenFile and its messages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "framework/message_box.h"
#include "support/brackets.h"
#include "support/test_pool.h"
#include "sys/file_input.h"
#include "sys/file_output.h"
#include "support/main_window.h"

namespace {

// A complete bracket: game j of round 0 goes to team 2j + 1 when j is odd,
// and every later game to its first feeder's winner.
void full_bracket(short picks[6][32]) {
  // Round r uses only its first 32 >> r slots; the rest stay -1.
  for (int r = 0; r < 6; ++r)
    for (int j = 0; j < 32; ++j) picks[r][j] = -1;
  // Game 0 goes to team 0, game 1 to team 3, game 2 to team 4, game 3 to team 7, so upper and
  // lower teams both win.
  for (int j = 0; j < 32; ++j) picks[0][j] = static_cast<short>(2 * j + (j % 2));
  // Taking feeder 2j gives game 1 of round 1 the winner of game 2, team 4, and carries team 0
  // through slot 0 of each round to the final.
  for (int r = 1; r < 6; ++r)
    for (int j = 0; j < (32 >> r); ++j) picks[r][j] = picks[r - 1][2 * j];
}

std::string full_entry(const std::string& last, const std::string& first) {
  short picks[6][32];
  full_bracket(picks);
  return entry_file_text("ENTRY007.QVR", last, first, picks);
}

class EntryFile : public ::testing::Test {
 protected:
  // The clear comes after the window is built, so the message and repaint counts that the tests
  // check are those of the load alone.
  EntryFile() {
    pool.write("SETUP.QVS", standard_setup());
    w = std::make_unique<TMyWindow>();
    pool.ui.Clear();
  }
  // Loads name in entry mode, into a buffer the size a dialog would hand over.
  int load(const std::string& name, int alg_0 = 0) {
    // The name goes through a member buffer because OpenFile may rewrite it, and tests look at
    // what it holds afterwards.
    std::snprintf(buf, sizeof buf, "%s", name.c_str());
    return w->OpenFile(buf, 0, alg_0);
  }
  void expect_picks_of_full_bracket() {
    short picks[6][32];
    // The ASSERT below leaves only this helper at the first wrong pick; the calling test goes on.
    full_bracket(picks);
    for (int r = 0; r < 6; ++r)
      for (int j = 0; j < (32 >> r); ++j) ASSERT_EQ(w->team_picks[r][j], picks[r][j]) << r << j;
  }
  void expect_one_message(const std::string& text, const std::string& caption, unsigned type) {
    // The text of the first message is added to a failure, with a guard because the list may be
    // empty.
    ASSERT_EQ(pool.ui.messages.size(), 1u)
        << (pool.ui.messages.empty() ? "" : pool.ui.messages[0].text);
    EXPECT_EQ(pool.ui.messages[0].text, text);
    EXPECT_EQ(pool.ui.messages[0].caption, caption);
    EXPECT_EQ(pool.ui.messages[0].type, type);
  }

  // Declared before the window, so the pool is destroyed after it.
  TestPool pool;
  std::unique_ptr<TMyWindow> w;
  char buf[600];
};

TEST_F(EntryFile, LoadReplacesNamesPicksAndFlags) {
  pool.write("ENTRY007.QVR", full_entry("  SMITH", "JOHN"));
  // Set by hand so that the check below shows the load clearing it.
  w->not_saved_data = 1;
  ASSERT_EQ(load("ENTRY007.QVR"), 1);
  EXPECT_STREQ(w->last_name, "SMITH");
  EXPECT_STREQ(w->first_name, "JOHN");
  expect_picks_of_full_bracket();
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_EQ(w->file_was_loaded, 1);
  EXPECT_STREQ(w->last_file_name, "ENTRY007.QVR");
  EXPECT_GT(pool.ui.invalidations, 0);
  expect_one_message("Data was read from file >>ENTRY007.QVR<<", "File Loaded OK", 0);
}

TEST_F(EntryFile, FullPathIsShownThenCutToTheBareName) {
  pool.write("ENTRY007.QVR", full_entry("SMITH", "JOHN"));
  const std::string full = pool.path("ENTRY007.QVR");
  // The confirmation quotes the path as it was handed over, while the buffer and the window keep
  // only the bare name.
  ASSERT_EQ(load(full), 1);
  EXPECT_STREQ(buf, "ENTRY007.QVR");
  EXPECT_STREQ(w->last_file_name, "ENTRY007.QVR");
  expect_one_message("Data was read from file >>" + full + "<<", "File Loaded OK", 0);
}

TEST_F(EntryFile, QuietLoadShowsNoConfirmation) {
  pool.write("ENTRY007.QVR", full_entry("SMITH", "JOHN"));
  // 101 drops the confirmation of a good load; errors are still shown, as
  // MissingKeyLeavesAnEmptyKey checks.
  ASSERT_EQ(load("ENTRY007.QVR", 101), 1);
  EXPECT_TRUE(pool.ui.messages.empty());
}

TEST_F(EntryFile, TolerantReadingOfLines) {
  short picks[6][32];
  full_bracket(picks);
  std::string text = entry_text("", "SMITH", "JOHN", picks);  // empty header line
  // Block header with more text, round 5 header of 16 games, padded and
  // suffixed picks, CR LF line ends, no final line feed, lines after the end.
  text.replace(text.find("PICKS-32"), 8, "PICKS-32 round one");
  // The line feed in the search keeps it from matching PICKS-16, which comes earlier in the file.
  text.replace(text.find("PICKS-1\n"), 8, "PICKS-16\n");
  // The first line holding just 0 is the pick of round 0, slot 0. The + 1 steps over the line feed
  // before it, so the pick and its own line end are replaced.
  text.replace(text.find("\n0\n") + 1, 2, "   0xyz\n");
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Dropping two characters takes off the last CR LF, so the file ends right after the final's
  // pick.
  pool.write("A.QVR", crlf.substr(0, crlf.size() - 2));
  ASSERT_EQ(load("A.QVR"), 1) << pool.ui.Texts()[0];
  expect_picks_of_full_bracket();
  pool.write("B.QVR", text + "extra\nlines\n");
  ASSERT_EQ(load("B.QVR"), 1);
  expect_picks_of_full_bracket();
}

TEST_F(EntryFile, UnreadablePickLinesCountAsNoPick) {
  short picks[6][32];
  full_bracket(picks);
  std::string text = entry_text("H", "SMITH", "JOHN", picks);
  // Round 0 slots 0 and 1 hold "0" and "3": make them empty and out of range.
  const std::size_t at = text.find("PICKS-32\n") + 9;
  // The 9 above is the length of the header with its line feed, and these 4 characters are
  // "0\n3\n". Slot 0 becomes an empty line and slot 1 becomes 70000, so the count of lines stays
  // right and slot 2 is still read from its own line.
  text.replace(at, 4, "\n70000\n");
  pool.write("A.QVR", text);
  ASSERT_EQ(load("A.QVR", 101), 1);
  EXPECT_EQ(w->team_picks[0][0], -1);
  EXPECT_EQ(w->team_picks[0][1], -1);
  // Later picks that rested on them are gone too.
  EXPECT_EQ(w->team_picks[1][0], -1);
  // Slot 0 of each round feeds slot 0 of the next, so losing the first pick empties the chain up
  // to the final. Slot 2 does not rest on it and keeps team 4.
  EXPECT_EQ(w->team_picks[5][0], -1);
  EXPECT_EQ(w->team_picks[0][2], 4);
}

TEST_F(EntryFile, NameLinesAreCutAndCleaned) {
  // The cut to 20 characters comes before the blanks are dropped: the last name ends at T, the
  // 20th letter, while the first name spends three of its 20 on blanks and keeps 17 letters, up to
  // Q.
  pool.write("A.QVR", full_entry("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "   ABCDEFGHIJKLMNOPQRSTUV"));
  ASSERT_EQ(load("A.QVR", 101), 1);
  EXPECT_STREQ(w->last_name, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_STREQ(w->first_name, "ABCDEFGHIJKLMNOPQ");
}

TEST_F(EntryFile, BrokenFilesLeaveThePoolStateAlone) {
  const std::string good = full_entry("SMITH", "JOHN");
  std::string lower = good;
  lower.replace(lower.find("PICKS-8"), 7, "picks-8");
  // SHORT ends just before the header of the four-game round, so much of it reads well before the
  // load fails. It must still leave the window as it was.
  const struct {
    const char* name;
    std::string content;
    std::string message;
  } cases[] = {
      {"SHORT.QVR", good.substr(0, good.find("PICKS-4")), "Unexpected end of file"},
      {"EMPTY.QVR", "", "Unexpected end of file"},
      {"LOWER.QVR", lower, "File format error found while reading LOWER.QVR"},
      {"MISSING.QVR", "", "Could not open up the input file >>MISSING.QVR<<"},
  };
  for (const auto& c : cases) {
    // MISSING is never written, which sets it apart from EMPTY, a file that exists with no
    // content.
    if (std::string(c.name) != "MISSING.QVR") pool.write(c.name, c.content);
    // Marker values, set again for each case. Pick 1 differs from the 0 in the files, so a load
    // that stored picks before it failed would show.
    std::snprintf(w->last_name, sizeof w->last_name, "OLD");
    w->team_picks[0][0] = 1;
    w->not_saved_data = 1;
    w->file_was_loaded = 0;
    pool.ui.Clear();
    EXPECT_EQ(load(c.name), 0) << c.name;
    expect_one_message(c.message, "File Error", MB_OK | MB_ICONEXCLAMATION);
    EXPECT_STREQ(w->last_name, "OLD");
    EXPECT_EQ(w->team_picks[0][0], 1);
    EXPECT_EQ(w->not_saved_data, 1);
    EXPECT_EQ(w->file_was_loaded, 0);
    EXPECT_STREQ(buf, c.name);
  }
}

TEST_F(EntryFile, FailedLoadKeepsTheFullPath) {
  const std::string full = pool.path("NOPE.QVR");
  // Only a load that succeeds cuts the path to the bare name.
  EXPECT_EQ(load(full), 0);
  EXPECT_EQ(std::string(buf), full);
}

TEST_F(EntryFile, KeyModeIgnoresTheNamesInTheFile) {
  pool.write("RESULT.QVR", full_entry("SMITH", "JOHN"));
  char key[20] = "whatever";
  // 100 selects the key: the name handed over is ignored and replaced by that of the key file.
  ASSERT_EQ(w->OpenFile(key, 100, 0), 1);
  EXPECT_STREQ(key, "RESULT.QVR");
  EXPECT_STREQ(w->first_name, "*** RESULT KEY ***");
  EXPECT_STREQ(w->last_name, "");
  EXPECT_STREQ(w->last_file_name, "RESULT.QVR");
  expect_one_message("Data was read from file >>RESULT.QVR<<", "File Loaded OK", 0);
}

TEST_F(EntryFile, MissingKeyLeavesAnEmptyKey) {
  std::snprintf(w->last_name, sizeof w->last_name, "SMITH");
  w->team_picks[0][0] = 1;
  w->not_saved_data = 1;
  char key[20];
  // Unlike a failed entry load, which changes nothing, a missing key returns 0 and still empties
  // the window. Quiet mode does not hold back the error.
  EXPECT_EQ(w->OpenFile(key, 100, 101), 0);
  expect_one_message("No result file found (RESULT.QVR)", "File Error", MB_OK | MB_ICONEXCLAMATION);
  EXPECT_STREQ(w->first_name, "*** RESULT KEY ***");
  // Nothing of the bracket it replaced: its edits were asked about before.
  EXPECT_STREQ(w->last_name, "");
  EXPECT_STREQ(w->last_file_name, "");
  EXPECT_EQ(w->team_picks[0][0], -1);
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_GT(pool.ui.invalidations, 0);
}

TEST_F(EntryFile, KeyOpenedAsAnEntryStaysTheKey) {
  short picks[6][32];
  full_bracket(picks);
  write_key(pool, picks);
  // Loaded in entry mode, with 0 and not 100, and yet the window shows the key's name.
  ASSERT_EQ(load("RESULT.QVR"), 1);
  EXPECT_STREQ(w->first_name, "*** RESULT KEY ***");
  EXPECT_STREQ(w->last_name, "");
}

// The window's line reader takes a long entry line in two reads.
TEST(TextReader, LongEntryLineArrivesInPieces) {
  TestPool pool;
  pool.write("F.TXT", std::string(120, 'x') + "\n");
  TMyWindow w;
  std::FILE* fh = open_input("F.TXT");
  char buf[200];
  // The line is 121 characters with its line feed: 98 come first, without a line feed, then 22 and
  // the line feed.
  ASSERT_EQ(w.read_one_text_line(fh, buf), 1);
  EXPECT_EQ(std::strlen(buf), 98u);
  ASSERT_EQ(w.read_one_text_line(fh, buf), 1);
  EXPECT_EQ(std::string(buf), std::string(22, 'x') + "\n");
  pool.ui.Clear();
  // The reader reports the end of the file itself and leaves the handle open, so the test closes
  // it.
  EXPECT_EQ(w.read_one_text_line(fh, buf), 0);
  std::fclose(fh);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Unexpected end of file");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Error");
  EXPECT_EQ(pool.ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace
