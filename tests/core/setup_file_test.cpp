#include <gtest/gtest.h>

#include <string>

#include "framework/message_box.h"
#include "support/test_pool.h"
#include "ui/my_window.h"

namespace {

std::string lines(int n, const char* eol = "\n") {
  std::string s;
  for (int i = 0; i < n; ++i) s += "Team" + std::to_string(i) + eol;
  return s;
}

TEST(SetupFile, ReadsSixtyFourNamesAndIgnoresTheRest) {
  for (int n : {64, 70}) {
    TestPool pool;
    pool.write("SETUP.QVS", lines(n));
    TMyWindow w;
    EXPECT_TRUE(pool.ui.messages.empty()) << n;
    EXPECT_STREQ(w.team[0], "Team0");
    EXPECT_STREQ(w.team[63], "Team63");
  }
}

TEST(SetupFile, ShortFilesWarnAndKeepWhatWasRead) {
  const struct {
    std::string content;
    int filled;
  } cases[] = {{lines(63), 63}, {"", 0}, {"A\nB", 2}};
  for (const auto& c : cases) {
    TestPool pool;
    pool.write("SETUP.QVS", c.content);
    TMyWindow w;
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
  std::string content = "   \n\nTrailing \r\n" + lines(61, "\r\n");
  pool.write("SETUP.QVS", content);
  TMyWindow w;
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_STREQ(w.team[0], "   ");
  EXPECT_STREQ(w.team[1], "");
  EXPECT_STREQ(w.team[2], "Trailing ");  // CR of CR LF dropped, blank kept
  EXPECT_STREQ(w.team[3], "Team0");
}

TEST(SetupFile, LongLinesKeepNineteenCharactersAndShiftNothing) {
  TestPool pool;
  std::string content = std::string(45, 'L') + "\n" + std::string(25, 'M') + "\r\n" + lines(62);
  pool.write("SETUP.QVS", content);
  TMyWindow w;
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(std::string(w.team[0]), std::string(19, 'L'));
  EXPECT_EQ(std::string(w.team[1]), std::string(19, 'M'));
  EXPECT_STREQ(w.team[2], "Team0");
  EXPECT_STREQ(w.team[63], "Team61");
}

}  // namespace
