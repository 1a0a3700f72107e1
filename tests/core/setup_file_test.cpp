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
#include "support/main_window.h"
#include "support/test_pool.h"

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
    EXPECT_NE(pool.ui.messages[0].text.find("after the 64th in the setup file: 6,"),
              std::string::npos);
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
  EXPECT_STREQ(w.team[0], "   ");
  EXPECT_STREQ(w.team[1], "");
  EXPECT_STREQ(w.team[2], "Trailing ");  // CR of CR LF dropped, blank kept
  EXPECT_STREQ(w.team[3], "Team0");
  // The two blank lines are teams without a name, and named in one warning.
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].caption, "Setup File Warning");
  EXPECT_NE(pool.ui.messages[0].text.find("setup file: 1, 2."), std::string::npos)
      << pool.ui.messages[0].text;
}

// A heading line above the teams moves every team a line down: the names are
// read as before, and one warning tells of both slips.
TEST(SetupFile, BlankAndExtraLinesGiveOneWarning) {
  const struct {
    std::string content;
    std::vector<int> blank;
    int extra;
    std::vector<std::string> says;
  } cases[] = {
      {lines(64), {}, 0, {}},
      {"TEAMS OF 2024\n" + lines(64), {}, 1, {"64th in the setup file: 1, not read"}},
      {lines(10) + "\n" + lines(53) + "\n", {11}, 1, {"setup file: 11.", "file: 1, not"}},
      {lines(64) + std::string(kSetupExtraLimit + 5, '\n'),
       {},
       kSetupExtraLimit,
       {"file: 10000 or more"}},
      {lines(30), {}, 0, {}},  // short: its own error, no warning
  };
  for (const auto& c : cases) {
    TestPool pool;
    pool.write("SETUP.QVS", c.content);
    char team[kTeams][kTeamNameSize] = {};
    TSetupNotes notes;
    read_setup_file("SETUP.QVS", team, &notes);
    EXPECT_EQ(notes.blank_lines, c.blank);
    EXPECT_EQ(notes.extra_lines, c.extra);
    const auto warning = setup_warning(notes);
    ASSERT_EQ(warning.has_value(), !c.says.empty());
    if (!warning) continue;
    EXPECT_STREQ(warning->caption, "Setup File Warning");
    for (const std::string& s : c.says)
      EXPECT_NE(warning->text.find(s), std::string::npos) << warning->text;
  }
}

// The bytes this process has read from files so far, give or take the read
// of this count itself (kCountSlack).
constexpr long long kCountSlack = 4096;
long long bytes_read() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = -1;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// A file of 3 GB, nearly all of it a hole: read no further than a pool's
// file of its kind can hold, and what is read makes the usual messages.
TEST(SetupFile, AHugeSparseFileIsReadNoFurtherThanItsKindCanHold) {
  constexpr std::uintmax_t kHuge = std::uintmax_t{3} << 30;
  TestPool pool;
  for (const bool names_first : {true, false}) {
    SCOPED_TRACE(names_first ? "64 names, then the hole" : "all of it a hole");
    pool.write("SETUP.QVS", names_first ? lines(64) : "");
    std::filesystem::resize_file(pool.path("SETUP.QVS"), kHuge);
    char team[kTeams][kTeamNameSize] = {};
    TSetupNotes notes;
    const long long before = bytes_read();
    ASSERT_GE(before, 0);
    const int count = read_setup_file("SETUP.QVS", team, &notes);
    EXPECT_LE(bytes_read() - before,
              static_cast<long long>(file_bytes_for_text(kSetupTextLimit)) + 1 + kCountSlack);
    EXPECT_TRUE(notes.more);
    if (names_first) {
      EXPECT_EQ(count, kTeams);
      EXPECT_STREQ(team[63], "Team63");
      const auto warning = setup_warning(notes);
      ASSERT_TRUE(warning);
      EXPECT_NE(warning->text.find("after the 64th in the setup file: 1 or more, not read"),
                std::string::npos)
          << warning->text;
    } else {
      EXPECT_EQ(count, 1);  // "Not enough teams in the setup file"
    }
  }

  // An entry, then the hole: read as far as an entry can reach, as before.
  int16 picks[kRounds][kSlots];
  for (auto& round : picks)
    for (int16& p : round) p = -1;
  pool.write("ENTRY000.QVR", entry_text("QUORVANE DATA FILE ENTRY000.QVR", "ADAMS", "ANN", picks));
  std::filesystem::resize_file(pool.path("ENTRY000.QVR"), kHuge);
  TEntry entry;
  const long long before = bytes_read();
  EXPECT_EQ(read_entry_file("ENTRY000.QVR", entry), TEntryReadError::None);
  EXPECT_LE(bytes_read() - before,
            static_cast<long long>(file_bytes_for_text(kEntryReadLimit)) + kCountSlack);
  EXPECT_STREQ(entry.last_name, "ADAMS");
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
