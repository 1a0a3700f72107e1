/*
 * Builds a main window over a temporary pool and checks the state it starts in: what construction
 * reads from the setup file, what it resets, and what working_dir holds when the current path does
 * not fit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "print/print_state.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "sys/directory.h"

namespace {

TEST(WindowState, ConstructionEmptiesThePool) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  // Set beforehand so that the check for 0 below proves construction resets this global.
  print_results_flag = 1;
  TMyWindow w;
  EXPECT_EQ(w.PenSize, 1);
  ASSERT_NE(w.Pen, nullptr);
  EXPECT_EQ(w.Pen->Width(), 1);
  ASSERT_NE(w.Printer, nullptr);
  ASSERT_NE(w.FileData, nullptr);
  EXPECT_EQ(w.FileData->Flags, 0x1004u);
  EXPECT_EQ(w.FileData->Filter, "Quorvane Data|*.QVR|");
  EXPECT_EQ(w.FileData->DefExt, "QVR");
  EXPECT_EQ(w.FileData->InitialDir, "");
  for (auto& round : w.team_picks)
    for (int16 p : round) EXPECT_EQ(p, -1);
  EXPECT_STREQ(w.team[5], "Team05");
  EXPECT_EQ(w.file_save_inx, 0);
  EXPECT_STREQ(w.first_name, "");
  EXPECT_STREQ(w.last_name, "");
  EXPECT_STREQ(w.last_file_name, "");
  EXPECT_EQ(w.not_saved_data, 0);
  EXPECT_EQ(w.file_was_loaded, 0);
  EXPECT_EQ(w.scoring_done, 0);
  EXPECT_EQ(print_results_flag, 0);
  EXPECT_EQ(std::string(w.working_dir), pool.dir());
}

TEST(WindowState, WorkingDirectoryTooLongToHoldIsLeftEmpty) {
  TestPool pool;
  // Nest directories until the path is longer than the working directory buffer.
  const std::string part(200, 'd');
  int depth = 0;
  // Each level adds 201 characters, the 200 of the name and a slash, so the nested part alone
  // passes the buffer size whatever the pool's own path is.
  while (depth * 201 < kWorkingDirSize + 100) {
    ASSERT_EQ(mkdir(part.c_str(), 0755), 0);
    ASSERT_EQ(chdir(part.c_str()), 0);
    ++depth;
  }
  {
    // The inner scope destroys the window before the directories under it are removed.
    TMyWindow w;
    EXPECT_STREQ(w.working_dir, "");
  }
  // Climb back out: paths this long are beyond what the usual removal handles.
  for (; depth > 0; --depth) {
    ASSERT_EQ(chdir(".."), 0);
    ASSERT_EQ(rmdir(part.c_str()), 0);
  }
}

}  // namespace
