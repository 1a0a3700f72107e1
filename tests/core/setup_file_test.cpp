// The setup file read directly: warnings as values, reads bounded by its kind.
#include "core/setup_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/entry_file.h"
#include "core/text_encoding.h"
#include "support/brackets.h"
#include "support/test_folder.h"

namespace {

// A heading line above the teams moves every team a line down: the names are
// read as before, and one warning tells of both slips.
TEST(SetupFile, BlankAndExtraLinesGiveOneWarning) {
  const struct {
    std::string content;
    std::vector<int> blank;
    int extra;
    std::vector<std::string> says;
  } cases[] = {
      {numbered_team_lines(64), {}, 0, {}},
      {"TEAMS OF 2024\n" + numbered_team_lines(64), {}, 1, {"64th in the setup file: 1, not read"}},
      {numbered_team_lines(10) + "\n" + numbered_team_lines(53) + "\n",
       {11},
       1,
       {"setup file: 11.", "file: 1, not"}},
      {numbered_team_lines(64) + std::string(kSetupExtraLimit + 5, '\n'),
       {},
       kSetupExtraLimit,
       {"file: 10000 or more"}},
      {numbered_team_lines(30), {}, 0, {}},  // short: its own error, no warning
  };
  for (const auto& c : cases) {
    TestFolder pool;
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
  TestFolder pool;
  for (const bool names_first : {true, false}) {
    SCOPED_TRACE(names_first ? "64 names, then the hole" : "all of it a hole");
    pool.write("SETUP.QVS", names_first ? numbered_team_lines(64) : "");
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
  TPicks picks;
  clear_picks(picks);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", picks);
  std::filesystem::resize_file(pool.path("ENTRY000.QVR"), kHuge);
  TEntry entry;
  const long long before = bytes_read();
  EXPECT_EQ(read_entry_file("ENTRY000.QVR", entry), TEntryReadError::None);
  EXPECT_LE(bytes_read() - before,
            static_cast<long long>(file_bytes_for_text(kEntryReadLimit)) + kCountSlack);
  EXPECT_STREQ(entry.last_name, "ADAMS");
}

}  // namespace
