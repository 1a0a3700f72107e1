// What a scoring run finds where it writes its lists, standings and report: a
// link pointing out of the folder is replaced by the run's file and the file
// it pointed at is never written; a pipe or a directory is an output that
// cannot be opened, with the run's message, and never blocks the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "reliability/hostile_pool.h"

namespace {

const char* const kRunOutputs[] = {"FILES.LST", "SCORE.TXT", "POC_TMP.TXT", "NME_FLS.LST",
                                   "OUTCOMES.TXT"};

using RunOutputs = HostilePool;

TEST_F(RunOutputs, LinksOutOfTheFolderAreNotWrittenThrough) {
  write_pool_files();
  write_key_with_final_open();  // all five files are written
  for (const char* name : kRunOutputs) {
    write_outside(name, std::string("not the pool's ") + name + "\n");
    ASSERT_EQ(symlink(outside(name).c_str(), pool.path(name).c_str()), 0);
  }
  w = std::make_unique<TMyWindow>();
  ASSERT_TRUE(run_scoring());
  EXPECT_EQ(w->scoring_done, 1);
  for (const char* name : kRunOutputs) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_outside(name), std::string("not the pool's ") + name + "\n");
    struct stat st;
    ASSERT_EQ(lstat(pool.path(name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
  }
  EXPECT_EQ(pool.read("FILES.LST"), "ENTRY000.QVR\n");
  EXPECT_EQ(lines_of("SCORE.TXT"), 1);
  EXPECT_GT(lines_of("OUTCOMES.TXT"), 0);
}

TEST_F(RunOutputs, PipeOrDirectoryInPlaceOfAnOutputStopsTheRunWithItsMessage) {
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"SCORE.TXT", "Could not open the result's output file"},
      {"FILES.LST", "Could not open the file name list file"},
      {"OUTCOMES.TXT", "Could not open the possible outcome output file"},
      {"POC_TMP.TXT", "Could not open the possible outcome temporary results file"},
      {"NME_FLS.LST", "Could not open the file name list file"},
  };
  for (bool pipe : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (pipe ? " as a pipe" : " as a directory"));
      std::error_code ec;
      for (const char* name : kRunOutputs) std::filesystem::remove_all(pool.path(name), ec);
      write_pool_files();
      write_key_with_final_open();
      ASSERT_EQ(
          pipe ? mkfifo(pool.path(c.name).c_str(), 0644) : mkdir(pool.path(c.name).c_str(), 0755),
          0);
      w = std::make_unique<TMyWindow>();
      EXPECT_FALSE(run_scoring());  // the program ends, as for any output it cannot open
      EXPECT_TRUE(shown(c.message));
      EXPECT_EQ(pool.ui.messages.back().caption, "File Error");
      EXPECT_EQ(pool.read("ENTRY000.QVR"), good_entry("ADAMS", "ANN"));
    }
  }
}

}  // namespace
