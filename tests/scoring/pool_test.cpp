// The pool as a value: built from a folder's path, scored and played out under
// a key that is not on disk, without the current directory or a file of the
// folder changing.
#include "scoring/pool.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/entry_file.h"
#include "core/entry_save.h"
#include "scoring/saved_key.h"
#include "scoring/scoring_run.h"
#include "support/brackets.h"

namespace {

namespace fs = std::filesystem;

// A bracket in which the first team of every game wins, but for team 1,
// which wins every game of its path when underdog is set.
void bracket(TPicks& p, bool underdog, int decided_rounds = kRounds) {
  first_team_key(p, decided_rounds);
  if (underdog) carry(p, 1, decided_rounds - 1);
}

// What the test compares before and after: every name under the folder with
// its bytes and time of last change.
using TSnapshot = std::map<std::string, std::string>;

TSnapshot snapshot(const std::string& dir) {
  TSnapshot out;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
    std::ostringstream content;
    content << e.last_write_time().time_since_epoch().count() << '\n';
    if (e.is_regular_file()) content << std::ifstream(e.path(), std::ios::binary).rdbuf();
    out[fs::relative(e.path(), dir).string()] = content.str();
  }
  return out;
}

class PoolValue : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir_template[] = "/tmp/qv_pool_value_XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    dir_ = dir_template;
    std::string setup;
    for (int t = 0; t < kTeams; ++t) setup += "Team " + std::to_string(t) + "\n";
    write("SETUP.QVS", setup);
    TEntry key;
    bracket(key.picks, false, 1);  // the first round played, the favourites through
    write_entry("RESULT.QVR", key);
    write_entry("ENTRY000.QVR", "Favourite", "Fay", false);
    // Oddly spelt: a scoring run would rename it; the pool value reads it as it is.
    write_entry("entry5.qvr", "Underdog", "Udo", true);
    write("ENTRY009.QVR", "not an entry\n");
    fs::create_directory(dir_ + "/KEYHIST");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  void write_entry(const std::string& name, const TEntry& e) const {
    write(name, format_entry(name.c_str(), e));
  }
  void write_entry(const std::string& name, const char* last, const char* first,
                   bool underdog) const {
    TEntry e;
    std::snprintf(e.last_name, sizeof e.last_name, "%s", last);
    std::snprintf(e.first_name, sizeof e.first_name, "%s", first);
    bracket(e.picks, underdog);
    write_entry(name, e);
  }

  std::string dir_;
};

std::string current_dir() {
  return fs::current_path().string();
}

const TPoolEntry* find(const TPoolStandings& s, const std::string& file) {
  for (const TPoolEntry& e : s.entries)
    if (e.file_name == file) return &e;
  return nullptr;
}

TEST_F(PoolValue, AKeyHandedInScoresThePoolWithoutTouchingTheFolder) {
  const std::string cwd = current_dir();
  ASSERT_NE(cwd, dir_);
  const TSnapshot before = snapshot(dir_);

  const TPool pool = TPool::read(dir_);
  EXPECT_EQ(pool.teams()[63], "Team 63");
  EXPECT_EQ(pool.key_error(), TEntryReadError::None);
  ASSERT_EQ(pool.files(), (std::vector<std::string>{"ENTRY000.QVR", "entry5.qvr"}));

  // Under the saved key the favourites lead.
  const TPoolStandings saved = pool.standings();
  ASSERT_EQ(saved.entries.size(), 2u);
  EXPECT_EQ(saved.entries[0].file_name, "ENTRY000.QVR");
  EXPECT_EQ(saved.entries[0].score.total, 32);
  EXPECT_EQ(saved.entries[1].score.total, 31);
  EXPECT_EQ(saved.unreadable, std::vector<std::string>{"ENTRY009.QVR"});

  // What if the underdog had won all its games: a key that is on no disk.
  int16 what_if[kRounds][kSlots];
  bracket(what_if, true);
  const TPoolStandings s = pool.standings(what_if);
  ASSERT_EQ(s.entries.size(), 2u);
  EXPECT_EQ(s.entries[0].file_name, "entry5.qvr");
  EXPECT_EQ(s.entries[0].score.total, 192);
  EXPECT_EQ(s.entries[0].place, 1);
  EXPECT_EQ(find(s, "ENTRY000.QVR")->score.total, 129);
  EXPECT_EQ(s.entries[1].can_win, TCanWin::No);

  // And played out with the last three rounds open under it.
  bracket(what_if, true, 3);
  const TChancesResult chances = pool.chances(what_if);
  EXPECT_EQ(chances.open_games, 7);
  ASSERT_EQ(chances.entries.size(), 2u);
  EXPECT_EQ(chances.entries[0].won_alone + chances.entries[0].tied_first, 0u);
  EXPECT_DOUBLE_EQ(chances.entries[1].chance, 100.0);

  EXPECT_EQ(current_dir(), cwd);
  EXPECT_EQ(snapshot(dir_), before);
}

TEST_F(PoolValue, ANewEntryIsSavedIntoTheFolderUnderTheNextFreeName) {
  const std::string cwd = current_dir();
  write_entry("ENTRY001.QVR", "Second", "Sam", false);
  TEntry entry;
  std::snprintf(entry.last_name, sizeof entry.last_name, "%s", "Newcomer");
  bracket(entry.picks, true);
  int16 inx = 0;
  std::string name, text;
  ASSERT_EQ(save_entry_file(dir_, name, entry, true, inx, text), TEntrySave::Ok);
  EXPECT_EQ(name, "ENTRY002.QVR");
  EXPECT_EQ(inx, 2);
  EXPECT_EQ(current_dir(), cwd);
  EXPECT_FALSE(fs::exists(cwd + "/ENTRY002.QVR") && cwd != dir_);

  const TPool pool = TPool::read(dir_);
  ASSERT_EQ(pool.files().size(), 4u);
  EXPECT_EQ(pool.files()[2], "ENTRY002.QVR");
  EXPECT_STREQ(pool.brackets()[2].last_name, "Newcomer");

  // Saved over by name, the file keeps its name.
  std::snprintf(entry.first_name, sizeof entry.first_name, "%s", "Nora");
  name = "ENTRY002.QVR";
  ASSERT_EQ(save_entry_file(dir_, name, entry, false, inx, text), TEntrySave::Ok);
  EXPECT_EQ(name, "ENTRY002.QVR");
  EXPECT_STREQ(TPool::read(dir_).brackets()[2].first_name, "Nora");
}

TEST_F(PoolValue, AFolderWithoutKeyOrEntriesIsAnEmptyPool) {
  const TPool pool = TPool::read(dir_ + "/KEYHIST");
  EXPECT_EQ(pool.key_error(), TEntryReadError::Open);
  EXPECT_TRUE(pool.brackets().empty());
  EXPECT_TRUE(pool.unreadable().empty());
  const TPoolStandings s = pool.standings();
  EXPECT_FALSE(s.played);
  EXPECT_TRUE(s.entries.empty());
}

// The marks' key is read once, and again whenever its file was replaced,
// written over or removed.
TEST_F(PoolValue, TheSavedKeyIsReadAgainOnlyWhenItsFileChanged) {
  TSavedKey saved;
  int16 key[kRounds][kSlots];
  ASSERT_TRUE(saved.get(dir_, key));
  EXPECT_EQ(key[0][0], 0);
  EXPECT_EQ(key[1][0], -1);
  TEntry next;
  bracket(next.picks, true, 2);
  write_entry("RESULT.QVR", next);
  ASSERT_TRUE(saved.get(dir_, key));
  EXPECT_EQ(key[0][0], 1);
  EXPECT_EQ(key[1][0], 1);
  fs::remove(dir_ + "/RESULT.QVR");
  EXPECT_FALSE(saved.get(dir_, key));
  EXPECT_FALSE(saved.get(dir_ + "/KEYHIST", key));
}

// A scoring run given the pool folder reads and writes there, not in the
// current directory, and gives an oddly named entry its regular name there.
TEST_F(PoolValue, AScoringRunWorksInTheFolderItIsGiven) {
  class TNoReports : public TRunReporter {
   public:
    void Report(const TMessage& m) override { reported.push_back(m.text); }
    std::vector<std::string> reported;
  } reporter;
  const std::string cwd = current_dir();
  const TPool pool = TPool::read(dir_);
  char team[kTeams][kTeamNameSize] = {};
  int16 inx = 0;
  TScoringRun run(reporter, inx, team, dir_);
  int count = 0;
  ASSERT_FALSE(run_scoring(run, pool.key(), &count).stopped);
  EXPECT_EQ(count, 2);
  // The unreadable ENTRY009.QVR is reported by its name, as always.
  EXPECT_EQ(reporter.reported.size(), 1u);
  for (const char* written : {"FILES.LST", "SCORE.TXT", "ENTRY001.QVR"})
    EXPECT_TRUE(fs::exists(dir_ + "/" + written)) << written;
  EXPECT_FALSE(fs::exists(dir_ + "/entry5.qvr"));
  EXPECT_EQ(current_dir(), cwd);
}

// A list the run did not write is read from the disk, but never past what a
// list of a pool's entries can take: a longer one stops the run and says so.
TEST_F(PoolValue, AListLongerThanAnyPoolsIsNotScored) {
  class TReports : public TRunReporter {
   public:
    void Report(const TMessage&) override {}
  } reporter;
  const TPool pool = TPool::read(dir_);
  char team[kTeams][kTeamNameSize] = {};
  int16 inx = 0;
  TScoringRun run(reporter, inx, team, dir_);
  const std::string entries = "ENTRY000.QVR\nENTRY000.QVR\n";
  struct TCase {
    std::string list;
    bool stopped;
    int count;
  };
  for (const TCase& c :
       {TCase{entries, false, 2},
        TCase{entries + std::string(kListFileLimit - entries.size(), ' '), false, 2},
        TCase{entries + std::string(kListFileLimit, '\n'), true, 0}}) {
    write("NME_FLS.LST", c.list);
    int count = 0;
    const TRunStatus st = score_list(run, "NME_FLS.LST", pool.key(), nullptr, nullptr, &count);
    EXPECT_EQ(st.stopped, c.stopped) << c.list.size();
    EXPECT_EQ(count, c.count);
    if (c.stopped) {
      ASSERT_TRUE(st.message);
      EXPECT_EQ(st.message->text, "The list of Quorvane files >>" + dir_ +
                                      "/NME_FLS.LST<< is longer than a list of 1000 entries can "
                                      "be; nothing was scored");
    }
  }
}

}  // namespace

namespace {

TEST(PoolRulesValue, RulesHandedInScoreAndRankItsStandings) {
  int16 key[kRounds][kSlots];
  bracket(key, true, 1);  // round 1: team 1 (seed 16) over team 0, the first teams elsewhere
  std::vector<TEntry> brackets(3);
  for (TEntry& e : brackets) bracket(e.picks, true);
  brackets[0].tie_break = 150;
  brackets[1].tie_break = 141;
  bracket(brackets[2].picks, false);  // team 0 over team 1
  TPool pool("", std::vector<std::string>(kTeams), key, brackets, {"A.QVR", "B.QVR", "C.QVR"});
  EXPECT_TRUE(default_rules(pool.rules()));
  TPoolRules rules;
  rules.bonus = TBonus::Seed;
  rules.tie_breaker = TTieBreaker::FinalTotal;
  pool.set_rules(rules);
  const TPoolStandings s = pool.standings(key, nullptr, 143);
  ASSERT_EQ(s.entries.size(), 3u);
  int seeds = 16;  // team 1
  for (int j = 1; j < 32; ++j) seeds += team_seed(2 * j);
  EXPECT_EQ(s.entries[0].file_name, "B.QVR");  // 2 off the real total
  EXPECT_EQ(s.entries[0].score.total, 32 + seeds);
  EXPECT_EQ(s.entries[1].file_name, "A.QVR");  // 7 off
  EXPECT_EQ(s.entries[1].place, 2);
  EXPECT_EQ(s.entries[2].score.total, 31 + seeds - 16);
  // The real total unknown: tied.
  EXPECT_EQ(pool.standings(key).entries[1].place, 1);
}

}  // namespace
