// The result key's history: what a new key changes, and keeping, listing and
// restoring the keys a save replaced.
#include "core/key_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/brackets.h"
#include "support/test_folder.h"

namespace {

// Each row goes through compare_keys, and its counts are then turned into the long sentence and
// the short summary. Zero counts are left out of both texts, and the verb follows the number: 1
// gets, 47 are.
TEST(KeyChange, TheSentenceIsTrueForMoreFewerAndOtherWinners) {
  TPicks full, two_rounds, none, other;
  first_team_key(full, 6);        // 63 games
  first_team_key(two_rounds, 2);  // 48 games
  clear_picks(none);
  first_team_key(other, 1);  // 32 games
  // Game 0 is between teams 0 and 1, so team 1 is a valid other winner. The game stays decided,
  // which makes it count as changed and not as lost.
  other[0][0] = 1;           // of which one has another winner
  TPicks one;
  clear_picks(one);
  // The same winner as in other but not as in two_rounds. So the step from two_rounds gives 1
  // changed and 47 lost, while the step from other gives 1 same and 31 lost.
  one[0][0] = 1;
  const struct {
    const char* what;
    const TPicks& before;
    const TPicks& after;
    // Changes the sentence alone; the summary is made without it.
    bool had_key;
    const char* sentence;
    const char* summary;
  } cases[] = {
      {"more", two_rounds, full, true,
       "This replaces 48 decided games with 63: 15 are newly decided.", "15 newly decided"},
      {"fewer", two_rounds, one, true,
       "This replaces 48 decided games with 1: 1 gets another winner and 47 are no longer decided.",
       "1 other winner, 47 no longer decided"},
      {"changed and more", two_rounds, other, true,
       "This replaces 48 decided games with 32: 1 gets another winner and 16 are no longer "
       "decided.",
       "1 other winner, 16 no longer decided"},
      {"all three", other, one, true,
       "This replaces 32 decided games with 1: 31 are no longer decided.", "31 no longer decided"},
      {"none left", full, none, true,
       "This replaces 63 decided games with 0: 63 are no longer decided.", "63 no longer decided"},
      {"same", full, full, true, "This keeps the 63 decided games of the saved key.", "no change"},
      {"first key", none, one, false, "There is no result key yet; these picks decide 1 game.",
       "1 newly decided"},
      {"first, empty", none, none, false, "There is no result key yet; these picks decide no game.",
       "no change"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TKeyChange change = compare_keys(c.before, c.after);
    EXPECT_EQ(change.before, decided_games(c.before));
    EXPECT_EQ(change.after, decided_games(c.after));
    // A game decided before is same, changed or lost, and one decided after is same, changed or
    // added. For the row "fewer" that is 0 + 1 + 47 = 48 and 0 + 1 + 0 = 1.
    EXPECT_EQ(change.same + change.changed + change.lost, change.before);
    EXPECT_EQ(change.same + change.changed + change.added, change.after);
    EXPECT_EQ(key_change_sentence(change, c.had_key), c.sentence);
    EXPECT_EQ(key_change_summary(change), c.summary);
  }
  // One of each kind at once.
  TPicks mixed;
  first_team_key(mixed, 1);
  mixed[0][0] = 1;   // another winner
  mixed[0][1] = -1;  // no longer decided
  mixed[1][5] = 20;  // newly decided (team 20 won its first game)
  // other has team 1 in game 0 too, so that game counts as same here. One lost and one added game
  // balance: 31 + 0 + 1 = 32 before and 31 + 0 + 1 = 32 after.
  const TKeyChange c = compare_keys(other, mixed);
  EXPECT_EQ(key_change_sentence(c, true),
            "This replaces 32 decided games with 32: 1 is no longer decided and 1 is newly "
            "decided.");
  // Game 2 is teams 4 and 5, and other has the other winner there, so this adds the one changed
  // game; 30 stay the same.
  mixed[0][2] = 5;
  EXPECT_EQ(key_change_sentence(compare_keys(other, mixed), true),
            "This replaces 32 decided games with 32: 1 gets another winner, 1 is no longer "
            "decided and 1 is newly decided.");
}

class KeyHistory : public ::testing::Test {
 protected:
  TestFolder pool;
  // Fixed times a minute apart, so no test depends on the clock.
  std::time_t at(int minute) const { return 1800000000 + 60 * minute; }
};

TEST_F(KeyHistory, EachKeepTakesTheNextNumberAndTheSameKeyIsKeptOnce) {
  EXPECT_EQ(keep_current_key(pool.dir(), at(0)), TKeepResult::NothingToKeep);  // no key yet
  EXPECT_TRUE(list_key_history(pool.dir()).empty());

  TPicks p;
  first_team_key(p, 1);
  write_key(pool, p);
  const std::string first = pool.read("RESULT.QVR");
  EXPECT_EQ(keep_current_key(pool.dir(), at(1)), TKeepResult::Kept);
  // A second keep of the same key (a save that died after keeping) adds none.
  EXPECT_EQ(keep_current_key(pool.dir(), at(2)), TKeepResult::NothingToKeep);
  first_team_key(p, 2);
  write_key(pool, p);
  EXPECT_EQ(keep_current_key(pool.dir(), at(3)), TKeepResult::Kept);
  // Files of other names in the folder are no copies.
  pool.write("KEYHIST/notes.txt", "x");
  // Holds a real key, so its name alone, with neither four digits nor a time, keeps it out of the
  // list.
  pool.write("KEYHIST/KEY12.QVR", first);

  const std::vector<TKeyCopy> copies = list_key_history(pool.dir());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].number, 1);
  EXPECT_EQ(copies[1].number, 2);
  EXPECT_TRUE(copies[0].readable);
  EXPECT_EQ(decided_games(copies[0].picks), 32);
  EXPECT_EQ(decided_games(copies[1].picks), 48);
  EXPECT_EQ(pool.read("KEYHIST/" + std::filesystem::path(copies[0].path).filename().string()),
            first);
  // Only the length, 19 characters, is compared, as the hour shown may depend on the time zone.
  EXPECT_EQ(copies[1].time.size(), std::string("2027-01-15 08:03:00").size());
  EXPECT_EQ(std::filesystem::path(copies[1].path).filename().string().rfind("KEY0002-", 0), 0u);
  // Nothing of the pool's own files: the scoring run finds no new entry.
  EXPECT_EQ(pool.files(), (std::vector<std::string>{"KEYHIST", "RESULT.QVR"}));
}

TEST_F(KeyHistory, ARestoreKeepsTheKeyItReplaces) {
  TPicks p;
  first_team_key(p, 1);
  write_key(pool, p);
  const std::string old_key = pool.read("RESULT.QVR");
  ASSERT_EQ(keep_current_key(pool.dir(), at(1)), TKeepResult::Kept);
  first_team_key(p, 3);
  write_key(pool, p);
  const std::string new_key = pool.read("RESULT.QVR");

  const std::vector<TKeyCopy> copies = list_key_history(pool.dir());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(restore_key(pool.dir(), copies[0], at(2)), TRestoreResult::Ok);
  EXPECT_EQ(pool.read("RESULT.QVR"), old_key);
  const std::vector<TKeyCopy> after = list_key_history(pool.dir());
  // The restore kept the three-round key as a second copy before it wrote the old one back, so the
  // replaced key can be restored in turn.
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(pool.read("KEYHIST/" + std::filesystem::path(after[1].path).filename().string()),
            new_key);

  // A copy that is no key is not restored, and changes nothing.
  pool.write("KEYHIST/KEY0009-20270101-000000.QVR", "not a key\n");
  // Number 9 sorts the bad copy after the two real ones, at index 2. It is listed with readable
  // false and not left out.
  const std::vector<TKeyCopy> with_bad = list_key_history(pool.dir());
  ASSERT_EQ(with_bad.size(), 3u);
  EXPECT_FALSE(with_bad[2].readable);
  EXPECT_EQ(restore_key(pool.dir(), with_bad[2], at(3)), TRestoreResult::Unreadable);
  EXPECT_EQ(pool.read("RESULT.QVR"), old_key);
  // Still three: a refused restore does not keep the current key first.
  EXPECT_EQ(list_key_history(pool.dir()).size(), 3u);
}

TEST_F(KeyHistory, AnEmptyKeyIsWrittenOnlyWhereNoneIs) {
  ASSERT_TRUE(write_empty_key(pool.dir()));
  const std::vector<std::string> lines = lines_of(pool.read("RESULT.QVR"));
  // Three heading lines, six PICKS- lines and 63 open games at -1: 3 + 6 + 63 = 72.
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines[0], "QUORVANE DATA FILE RESULT.QVR");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "*** RESULT KEY ***");
  for (std::size_t i = 3; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].rfind("PICKS-", 0) == 0 || lines[i] == "-1") << lines[i];
  EXPECT_FALSE(write_empty_key(pool.dir()));  // never over a key
}

}  // namespace
