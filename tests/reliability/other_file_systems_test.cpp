// Pools kept on a USB stick or a shared folder: a file system with neither
// hard links nor a rename that refuses to replace (exFAT through its FUSE
// driver, FAT), mounted for real from an image. A new entry is saved, a
// scoring run gives an oddly named entry a regular name, a new pool is made,
// and two programs racing for the next entry number never share it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "reliability/mounted_image.h"
#include "reliability/races.h"
#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "sys/file_output.h"

namespace {

class OtherFileSystem : public ::testing::TestWithParam<TImageKind> {
 protected:
  void SetUp() override {
    if (!image.mounted())
      GTEST_SKIP() << image_kind_name(GetParam()) << " cannot be mounted here: " << image.why_not();
    RecordProperty("driver", image.driver());
  }
  // A pool folder on the image, made current: its setup file and one entry.
  std::string pool_on_image(const std::string& name) {
    const std::string dir = image.path(name);
    std::filesystem::create_directory(dir);
    write(dir + "/SETUP.QVS", standard_setup());
    TPicks p;
    first_team_bracket(p);
    write(dir + "/ENTRY000.QVR", entry_file_text("ENTRY000.QVR", "ZERO", "KEPT", p));
    EXPECT_EQ(chdir(dir.c_str()), 0);
    return dir;
  }
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TMountedImage image{GetParam()};  // unmounted after the pool has left it
  TestPool pool;
};

TEST_P(OtherFileSystem, ANewEntryIsSaved) {
  const std::string dir = pool_on_image("pool");
  TMyWindow w;
  prepare_new_entry(w, "NEW");
  w.FileSave(0, 0);
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages.back().text, "Data was saved in file >>ENTRY001.QVR<<");
  EXPECT_EQ(entry_contestants(dir), (std::vector<std::string>{"NEW,RACE", "ZERO,KEPT"}));
  EXPECT_EQ(names_in(dir), (std::vector<std::string>{"ENTRY000.QVR", "ENTRY001.QVR", "SETUP.QVS"}));
}

// The key it replaces is kept in the history folder, made on the image.
TEST_P(OtherFileSystem, ASaveOfTheKeyKeepsTheOldKey) {
  const std::string dir = pool_on_image("pool");
  TPicks p;
  first_team_key(p, 1);
  write(dir + "/RESULT.QVR", key_file_text(p));
  const std::string old_key = read(dir + "/RESULT.QVR");
  TMyWindow w;
  w.CmScoreLoad();
  w.make_team_correction(1, 0, 0);
  w.CmScoreSave();
  EXPECT_EQ(pool.ui.messages.back().text, "Game results were saved in file >>RESULT.QVR<<");
  EXPECT_NE(read(dir + "/RESULT.QVR"), old_key);
  const std::vector<std::string> kept = names_in(dir + "/KEYHIST");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(read(dir + "/KEYHIST/" + kept[0]), old_key);
}

TEST_P(OtherFileSystem, AScoringRunGivesAnOddlyNamedEntryARegularName) {
  const std::string dir = pool_on_image("pool");
  TPicks p;
  first_team_key(p, 1);
  write(dir + "/RESULT.QVR", key_file_text(p));
  first_team_bracket(p);
  write(dir + "/entry7.qvr", entry_file_text("entry7.qvr", "ODD", "NAME", p));
  const TBatchRun r = run_batch_in(dir, "score");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(read(dir + "/FILES.LST"), "ENTRY000.QVR\nENTRY001.QVR\n");
  EXPECT_EQ(entry_contestants(dir), (std::vector<std::string>{"ODD,NAME", "ZERO,KEPT"}));
  EXPECT_EQ(lines_of(read(dir + "/SCORE.TXT")).size(), 2u);
  for (const auto& name : names_in(dir)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_P(OtherFileSystem, ABatchNewPool) {
  std::string list;
  for (int i = 0; i < 64; ++i) list += "Team " + std::to_string(i) + "\n";
  pool.write("teams.txt", list);
  const TBatchRun r =
      run_batch_in(pool.dir(), "new-pool '" + image.path("league/2027") + "' --teams teams.txt");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(names_in(image.path("league/2027")),
            (std::vector<std::string>{"RESULT.QVR", "SETUP.QVS"}));
  EXPECT_EQ(lines_of(read(image.path("league/2027/SETUP.QVS"))).size(), 64u);
  EXPECT_EQ(lines_of(read(image.path("league/2027/RESULT.QVR"))).size(), 72u);
}

// Two saves of new entries and a scoring run's rename of an oddly named entry,
// in three processes at once, all wanting the number 001.
TEST_P(OtherFileSystem, ProgramsRacingForTheNextNumberNeverShareIt) {
  constexpr int kRounds = 15;
  int lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    const std::string dir = pool_on_image("round" + std::to_string(round));
    TPicks p;
    first_team_bracket(p);
    write(dir + "/entry1.qvr", entry_file_text("entry1.qvr", "ODD", "NAME", p));
    TMyWindow a;
    TMyWindow b;
    TMyWindow runner;
    prepare_new_entry(a, "ALPHA");
    prepare_new_entry(b, "BRAVO");
    const auto saved = [](TMyWindow& w) {
      w.FileSave(0, ALG_QUIET);
      return w.not_saved_data == 0 ? 0 : 1;
    };
    const auto statuses = run_together({[&] { return saved(a); }, [&] { return saved(b); },
                                        [&] {
                                          runner.get_list();
                                          return 0;
                                        }});
    ASSERT_EQ(statuses, (std::vector<int>{0, 0, 0})) << "round " << round;
    const auto entries = entry_contestants(dir);
    if (entries != std::vector<std::string>{"ALPHA,RACE", "BRAVO,RACE", "ODD,NAME", "ZERO,KEPT"})
      ++lost;
    for (const auto& name : names_in(dir))
      EXPECT_TRUE(name == "FILES.LST" || name == "SETUP.QVS" || name.size() == 12) << name;
  }
  EXPECT_EQ(lost, 0) << "rounds of " << kRounds << " that lost an entry";
}

// No file without a name can be made there, so a save killed at its write
// leaves its temporary file, which the next write removes.
TEST_P(OtherFileSystem, AKilledSaveLeavesNothingPastTheNextWrite) {
  const std::string dir = pool_on_image("pool");
  TMyWindow w;
  prepare_new_entry(w, "KILLED");
  const auto statuses = run_together({[&] {
    set_write_fault_hook([](TWriteStep step, const char* name) {
      if (step == TWriteStep::Write && std::string(name) == "ENTRY001.QVR") kill(getpid(), SIGKILL);
      return 0;
    });
    w.FileSave(0, ALG_QUIET);
    return 0;
  }});
  EXPECT_EQ(statuses, std::vector<int>{-1});
  EXPECT_EQ(entry_contestants(dir), std::vector<std::string>{"ZERO,KEPT"});
  const auto left = names_in(dir);
  EXPECT_EQ(std::count_if(left.begin(), left.end(),
                          [](const std::string& n) { return n.find(".tmp") != std::string::npos; }),
            1);
  prepare_new_entry(w, "NEXT");
  w.FileSave(0, ALG_QUIET);
  EXPECT_EQ(entry_contestants(dir), (std::vector<std::string>{"NEXT,RACE", "ZERO,KEPT"}));
  EXPECT_EQ(names_in(dir), (std::vector<std::string>{"ENTRY000.QVR", "ENTRY001.QVR", "SETUP.QVS"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OtherFileSystem,
                         ::testing::Values(TImageKind::ExFat, TImageKind::Fat),
                         [](const auto& info) { return std::string(image_kind_name(info.param)); });

}  // namespace
