// quorvane-batch new-pool: a pool from a list of teams, or a clear error and
// nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/setup_file.h"
#include "core/text_encoding.h"
#include "support/batch_run.h"
#include "support/test_pool.h"

namespace {

// Feeds team lists and rules files to new-pool and looks at the folder it makes. On success the
// new files are read back and further commands are run inside the new pool, to show that it can be
// used as it stands. On refusal the status is 2, the message names the cause and the target folder
// must not exist. The refusal cases share one pool and one target name, which works only because
// each of them leaves nothing behind.
TEST(BatchNewPool, WritesTheSetupFileOfANewPool) {
  TestPool pool;
  std::string list;
  for (int i = 0; i < 64; ++i) list += "Team " + std::to_string(i) + "\n";
  pool.write("teams.txt", list);
  // Neither league nor league/2027 exists yet, so the command has to make both levels.
  const TBatchRun r = run_batch_in(pool.dir(), "new-pool league/2027 --teams teams.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  char team[kTeams][kTeamNameSize];
  EXPECT_EQ(read_setup_file(pool.path("league/2027/SETUP.QVS").c_str(), team), kTeams);
  EXPECT_STREQ(team[63], "Team 63");
  // With it a key with no game decided: 72 lines, no name, no pick; a score
  // in the new pool works.
  const std::string key = pool.read("league/2027/RESULT.QVR");
  EXPECT_EQ(std::count(key.begin(), key.end(), '\n'), 72);
  EXPECT_EQ(key.rfind("QUORVANE DATA FILE RESULT.QVR\n\n*** RESULT KEY ***\nPICKS-32\n-1\n", 0),
            0u);
  // Games not yet decided are written as -1; no line may hold a 0 in their place.
  EXPECT_EQ(key.find("\n0\n"), std::string::npos);
  EXPECT_EQ(run_batch_in(pool.path("league/2027"), "score").status, 0);
}

// Lists saved by other editors: the setup file holds the names alone.
TEST(BatchNewPool, ListsInUtf16OrWithAByteOrderMarkMakeTheSameSetupFile) {
  std::vector<std::string> names;
  for (int i = 0; i < 64; ++i) names.push_back("Team " + std::to_string(i));
  // A name of 18 bytes, and next to it one with two-byte letters, so that both length and decoding
  // are tried.
  names[0] = "Eighteen letters 0";
  names[1] = "Caf\xC3\xA9 S\xC3\xA3o Paulo";
  std::string expected, crlf;
  for (const std::string& n : names) {
    // The setup file must end its lines in a bare newline even where the list has carriage
    // returns.
    expected += n + "\n";
    crlf += n + "\r\n";
  }
  // Turns UTF-8 into UTF-16 behind a byte-order mark, FF FE for little end first and FE FF for
  // big. next_utf8 moves pos on, so the loop has no step of its own. It stops at a code point
  // above FFFF, which would need two units; the names here have none.
  auto utf16 = [](const std::string& text, bool big_endian) {
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t pos = 0; pos < text.size();) {
      char32_t c = 0;
      if (!next_utf8(text, pos, c) || c > 0xFFFF) break;
      // For the e with an acute accent, U+00E9, hi is 00 and lo is E9: little end first writes E9
      // 00, big end first 00 E9.
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      out += big_endian ? hi : lo;
      out += big_endian ? lo : hi;
    }
    return out;
  };
  const struct {
    const char* what;
    std::string list;
  } cases[] = {
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + crlf},
      {"UTF-16, little end first", utf16(crlf, false)},
      {"UTF-16, big end first", utf16(expected, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a pool of its own, since new-pool refuses a folder that already holds files.
    TestPool pool;
    pool.write("teams.txt", c.list);
    const TBatchRun r = run_batch_in(pool.dir(), "new-pool next --teams teams.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(pool.read("next/SETUP.QVS"), expected);
  }
}

TEST(BatchNewPool, BadInputWritesNothing) {
  TestPool pool;
  std::string list;
  // One name short of the 64 needed: Team 0 to Team 62.
  for (int i = 0; i < 63; ++i) list += "Team " + std::to_string(i) + "\n";
  pool.write("short.txt", list);
  pool.write("teams.txt", list + "Team 63\n");
  // substr(7) drops "Team 0\n", which is 7 bytes. Two lines replace it, so the list has 2 + 62 =
  // 64 names and only the control character can be the reason for refusal.
  pool.write("escape.txt", "Team A\nTeam\x1B]0;owned\x07\n" + list.substr(7));
  // The 64 names would do by themselves; the 1048576 newlines after them push the file over the
  // limit.
  pool.write("huge.txt", list + "Team 63\n" + std::string(1 << 20, '\n'));
  std::filesystem::create_directory(pool.path("used"));
  // One file of any kind makes the folder count as not empty.
  pool.write("used/notes.txt", "mine\n");
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"new-pool fresh --teams short.txt", "Teams: 64 team names are needed; the list has 63."},
      {"new-pool fresh --teams missing.txt", "cannot read the team list missing.txt"},
      {"new-pool fresh --teams escape.txt",
       "Teams: Line 2 holds a control character (code 27), which no team name may have.\n"},
      {"new-pool fresh --teams huge.txt", "the team list huge.txt is longer than 1048576 bytes"},
      {"new-pool used --teams teams.txt", "used is not an empty folder"},
      {"new-pool fresh", "new-pool takes DIR --teams FILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const TBatchRun r = run_batch_in(pool.dir(), c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1B'), std::string::npos);  // no byte of the list echoed raw
    EXPECT_FALSE(pool.exists("fresh"));
    EXPECT_FALSE(pool.exists("used/SETUP.QVS"));
  }
}

// --rules: the new pool takes the rules of a POOL.QVS-form file; a bad line
// of it is refused by its number and nothing is made.
TEST(BatchNewPool, TakesItsRulesFromAFileCheckedFirst) {
  TestPool pool;
  std::string list;
  for (int i = 0; i < 64; ++i) list += "Team " + std::to_string(i) + "\n";
  pool.write("teams.txt", list);
  // The comment line and the name are there to show that the file is taken over whole, not rebuilt
  // from the values read.
  const std::string rules = "# office rules\nname = Office\nbonus = seed\nfee = 7.50\n";
  pool.write("rules.txt", rules);
  pool.write("bad.txt", "fee = 5\nbonus = sead\n");
  const struct {
    const char* args;
    const char* says;
  } bad[] = {
      {"new-pool fresh --teams teams.txt --rules bad.txt",
       "bad.txt line 2: unknown bonus \"sead\""},
      {"new-pool fresh --teams teams.txt --rules none.txt", "cannot read the rules file none.txt"},
      {"new-pool fresh --teams teams.txt --rules",
       "new-pool takes DIR --teams FILE [--rules FILE]"},
      {"new-pool fresh --rules rules.txt", "new-pool takes DIR --teams FILE"},
      {"new-pool fresh --teams teams.txt --teams teams.txt", "new-pool takes DIR --teams FILE"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.args);
    const TBatchRun r = run_batch_in(pool.dir(), c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(pool.exists("fresh"));
  }
  // The options come in the other order here, --rules before --teams.
  const TBatchRun r =
      run_batch_in(pool.dir(), "new-pool fresh --rules rules.txt --teams teams.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pool.read("fresh/POOL.QVS"), rules);
  // Run inside the new folder, this shows that the program itself reads the rules back, beyond the
  // file having the right bytes.
  const TBatchRun shown = run_batch_in(pool.path("fresh"), "rules");
  EXPECT_NE(shown.out.find("bonus = seed\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("fee = 7.50\n"), std::string::npos);
}

}  // namespace
