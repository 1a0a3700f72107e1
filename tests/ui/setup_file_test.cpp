// The window's teams from the setup file, and the messages it shows.
#include "core/setup_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/entry_file.h"
#include "core/text_encoding.h"
#include "framework/message_box.h"
#include "support/test_pool.h"
#include "support/main_window.h"

namespace {

// Constructing a TMyWindow reads SETUP.QVS from the pool folder, so each test writes the file, or
// leaves it out, before making the window. The names are then checked in the window's team array
// and the warnings in pool.ui.messages. Missing, short, overlong and blank input still gives a
// usable window, with empty names where nothing was read.
TEST(SetupFile, ReadsSixtyFourNamesAndIgnoresTheRest) {
  for (int n : {64, 70}) {
    TestPool pool;
    pool.write("SETUP.QVS", numbered_team_lines(n));
    TMyWindow w;
    EXPECT_STREQ(w.team[0], "Team0");
    EXPECT_STREQ(w.team[63], "Team63");
    if (n == 64) {
      EXPECT_TRUE(pool.ui.messages.empty());
      continue;
    }
    // The lines beyond the 64th are not read, and the operator hears of them.
    ASSERT_EQ(pool.ui.messages.size(), 1u);
    EXPECT_EQ(pool.ui.messages[0].caption, "Setup File Warning");
    EXPECT_EQ(pool.ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    // 70 lines less the 64 read leave 6.
    EXPECT_NE(pool.ui.messages[0].text.find("after the 64th in the setup file: 6,"),
              std::string::npos);
  }
}

TEST(SetupFile, ShortFilesWarnAndKeepWhatWasRead) {
  const struct {
    std::string content;
    int filled;
  } cases[] = {{numbered_team_lines(63), 63}, {"", 0}, {"A\nB", 2}};
  for (const auto& c : cases) {
    TestPool pool;
    pool.write("SETUP.QVS", c.content);
    TMyWindow w;
    // Exactly one message, even for an empty file: the slots never filled are not reported as
    // blank names as well.
    ASSERT_EQ(pool.ui.messages.size(), 1u);
    EXPECT_EQ(pool.ui.messages[0].text, "Not enough teams in the setup file");
    EXPECT_EQ(pool.ui.messages[0].caption, "File Error");
    EXPECT_EQ(pool.ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    for (int t = c.filled; t < 64; ++t) EXPECT_STREQ(w.team[t], "") << t;
    if (c.filled == 2) {
      EXPECT_STREQ(w.team[1], "B");  // last line without a line feed
    }
  }
}

TEST(SetupFile, MissingFileLeavesNamesEmpty) {
  TestPool pool;
  TMyWindow w;
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Unable to open file SETUP.QVS");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Error");
  for (auto& name : w.team) EXPECT_STREQ(name, "");
}

TEST(SetupFile, NamesAreTakenAsTheyStand) {
  TestPool pool;
  // Three lines and 61 numbered ones make 64, so no warning about the number of teams mixes with
  // the one about blank names.
  std::string content = "   \n\nTrailing \r\n" + numbered_team_lines(61, "\r\n");
  pool.write("SETUP.QVS", content);
  TMyWindow w;
  EXPECT_STREQ(w.team[0], "   ");
  EXPECT_STREQ(w.team[1], "");
  EXPECT_STREQ(w.team[2], "Trailing ");  // CR of CR LF dropped, blank kept
  EXPECT_STREQ(w.team[3], "Team0");
  // The two blank lines are teams without a name, and named in one warning.
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].caption, "Setup File Warning");
  // The warning counts lines from 1, so 1 and 2 are team[0] and team[1]. The full stop shows that
  // the list ends there.
  EXPECT_NE(pool.ui.messages[0].text.find("setup file: 1, 2."), std::string::npos)
      << pool.ui.messages[0].text;
}

TEST(SetupFile, LongLinesKeepNineteenCharactersAndShiftNothing) {
  TestPool pool;
  std::string content =
      std::string(45, 'L') + "\n" + std::string(25, 'M') + "\r\n" + numbered_team_lines(62);
  pool.write("SETUP.QVS", content);
  TMyWindow w;
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(std::string(w.team[0]), std::string(19, 'L'));
  EXPECT_EQ(std::string(w.team[1]), std::string(19, 'M'));
  EXPECT_STREQ(w.team[2], "Team0");
  EXPECT_STREQ(w.team[63], "Team61");
}

}  // namespace
