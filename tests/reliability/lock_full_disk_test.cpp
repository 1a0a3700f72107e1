// quorvane-batch lock and unlock on a disk with no room left: LOCK.TXT is
// written whole or not at all, and the old file stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mounted_image.h"
#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/test_folder.h"
#include "sys/file_input.h"

namespace {

std::string read_all(const std::string& path) {
  std::string text;
  read_file(path.c_str(), text);
  return text;
}

void fill(const TMountedImage& disk) {
  std::ofstream out(disk.path("filler"), std::ios::binary | std::ios::app);
  const std::string block(4096, 'x');
  while (out.write(block.data(), block.size()) && out.flush()) {
  }
  // The last part of a block, byte by byte.
  std::ofstream tail(disk.path("filler"), std::ios::binary | std::ios::app);
  while (tail.put('x') && tail.flush()) {
  }
}

TEST(LockFullDisk, ALockThatFindsNoRoomLeavesTheOldFileWhole) {
  TMountedImage disk(TImageKind::Tmpfs);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  { std::ofstream(disk.path("SETUP.QVS")) << standard_setup(); }
  for (int i = 0; i < 30; ++i) {
    TPicks p;
    varied_bracket(p, 300 + i);
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    std::ofstream(disk.path(name), std::ios::binary)
        << entry_file_text(name, "\xC5\x81ukasiewicz", "Zo\xC3\xAB " + std::to_string(i), p);
  }
  ASSERT_EQ(run_batch_in(disk.dir(), "lock").status, 0);
  ASSERT_EQ(run_batch_in(disk.dir(), "unlock").status, 0);
  const std::string old = read_all(disk.path("LOCK.TXT"));

  fill(disk);
  TBatchRun r = run_batch_in(disk.dir(), "lock");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("LOCK.TXT could not be written"), std::string::npos) << r.err;
  EXPECT_EQ(read_all(disk.path("LOCK.TXT")), old);
  for (const auto& e : std::filesystem::directory_iterator(disk.dir()))
    EXPECT_TRUE(e.path().filename() == "filler" || e.path().filename() == "SETUP.QVS" ||
                e.path().filename() == "LOCK.TXT" ||
                e.path().filename().string().rfind("ENTRY", 0) == 0)
        << e.path();
  r = run_batch_in(disk.dir(), "verify");
  EXPECT_EQ(r.status, 4);  // still unlocked

  // With room again the lock is written.
  std::filesystem::remove(disk.path("filler"));
  EXPECT_EQ(run_batch_in(disk.dir(), "lock").status, 0);
  EXPECT_EQ(run_batch_in(disk.dir(), "verify").status, 0);
  EXPECT_EQ(read_all(disk.path("LOCK.TXT")).rfind(old, 0), 0u);
}

}  // namespace
