// Where quorvane-batch may print: never over one of the pool's files, and a
// printout that cannot be written whole says so, fails, and leaves the old
// file as it was, on a full disk too.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/test_pool.h"

namespace {

// Checks which names a printout may be written to and what is left on disk when a write fails. The
// fixture makes a small pool with a result key and one entry. FullDisk builds on it: it mounts a
// 512 KB file system inside the pool's folder, copies the pool's files there and lets a test use
// up the space with fill(). Those tests put the earlier files in place first, then fill the disk,
// run the program and compare. Where the mount is not possible they are skipped.
class BatchOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    first_team_key(p, 2);
    write_key(pool, p);
    first_team_bracket(p);
    write_entry(pool, "ENTRY003.QVR", "ADAMS", "ANN", p);
  }
  TestPool pool;
};

TEST_F(BatchOutput, APoolFileIsNeverPrintedOver) {
  // The names are refused whether or not the file exists, in other letter case, with fewer digits,
  // and through a path that leads back to the folder.
  const char* pool_files[] = {"ENTRY004.QVR", "entry004.qvr", "Entry04.Qvr", "ENTRY1.QVR",
                              "ENTRY.QVR",    "RESULT.QVR",   "result.qvr",  "SETUP.QVS",
                              "Setup.Qvs",    "FILES.LST",    "nme_fls.lst", "SCORE.TXT",
                              "POC_TMP.TXT",  "outcomes.txt", "CHANCES.TXT", "sub/../SCORE.TXT"};
  for (const char* name : pool_files) {
    // The first name is tried with three commands and the others with one, 16 + 2 = 18 runs in
    // all. The test compares pointers, which is enough because name is copied from this same
    // array; a null command is skipped.
    for (const char* command :
         {"print-score --pdf", name == pool_files[0] ? "print ENTRY003.QVR --pdf" : nullptr,
          name == pool_files[0] ? "print-score --text" : nullptr}) {
      if (!command) continue;
      SCOPED_TRACE(std::string(command) + " " + name);
      const bool exists = pool.exists(name);
      const std::string before = exists ? pool.read(name) : "";
      const TBatchRun r = run_batch_in(pool.dir(), std::string(command) + " '" + name + "'");
      EXPECT_EQ(r.status, 2);
      EXPECT_NE(r.err.find("is the name of one of the pool's files"), std::string::npos) << r.err;
      // Covers both cases: a missing file must not have been created, and an existing one must
      // keep its contents.
      EXPECT_EQ(pool.exists(name), exists);
      if (exists) EXPECT_EQ(pool.read(name), before);
    }
  }
  // Names that only look alike are printed into.
  for (const char* name : {"ENTRY0001.QVR", "ENTRY003.PDF", "standings.txt"}) {
    const TBatchRun r = run_batch_in(pool.dir(), std::string("print-score --text ") + name);
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
  }
}

TEST_F(BatchOutput, AnOutputThatCannotBeWrittenIsAFailure) {
  // /dev/full can be opened, but writes to it fail for lack of space, so the error comes up only
  // once output is written.
  const TBatchRun r = run_batch_in(pool.dir(), "print ENTRY003.QVR --pdf /dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("File Error: Could not write the output file >>/dev/full<<\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out.find("Printed into"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat("/dev/full", &st), 0);
  // Renaming a finished file onto this name would have replaced the device with an ordinary file.
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A small file system of its own, filled up: needs root to mount.
class FullDisk : public BatchOutput {
 protected:
  void SetUp() override {
    // The base class goes first, because the files copied further down come from the pool it
    // fills.
    BatchOutput::SetUp();
    disk = pool.path("disk");
    std::filesystem::create_directory(disk);
    // The mount is tried only as root. GTEST_SKIP leaves SetUp here, but TearDown still runs.
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0)
      GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    // Set before the copying starts, so TearDown unmounts even if a copy throws.
    mounted = true;
    for (const auto& f : {"SETUP.QVS", "RESULT.QVR", "ENTRY003.QVR"})
      std::filesystem::copy_file(pool.path(f), disk + "/" + f);
  }
  void TearDown() override {
    // MNT_DETACH takes the mount away even if something still has a file open on it. This happens
    // before the fixture's members, pool among them, are destroyed.
    if (mounted) umount2(disk.c_str(), MNT_DETACH);
  }
  void fill() {
    std::FILE* fh = std::fopen((disk + "/filler").c_str(), "wb");
    ASSERT_NE(fh, nullptr);
    const std::string block(4096, 'x');
    // Flushing after each block brings a full disk to light at once instead of leaving the data in
    // the stream's buffer.
    while (std::fwrite(block.data(), 1, block.size(), fh) == block.size() && std::fflush(fh) == 0) {
    }
    std::fclose(fh);
  }
  std::string read(const std::string& name) {
    std::ifstream in(disk + "/" + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Nothing written half way is left behind.
  void expect_no_temporary_files() {
    for (const auto& e : std::filesystem::directory_iterator(disk))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  }
  std::string disk;
  bool mounted = false;
};

TEST_F(FullDisk, APdfThatDoesNotFitLeavesTheOldOne) {
  {
    // The inner block closes the stream, so the old text is on disk before the space is used up.
    std::ofstream old(disk + "/out.pdf");
    old << "the old printout";
  }
  fill();
  const TBatchRun r = run_batch_in(disk, "print ENTRY003.QVR --pdf out.pdf");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("File Error: Could not write the output file >>out.pdf<<\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(read("out.pdf"), "the old printout");
  expect_no_temporary_files();
}

TEST_F(FullDisk, ARunThatDoesNotFitLeavesTheEarlierFilesWhole) {
  TPicks p;
  first_team_key(p, 3);  // seven games open: the outcomes are played out
  std::ofstream(disk + "/RESULT.QVR") << key_file_text(p);
  for (int i = 0; i < 40; ++i) {
    varied_bracket(p, static_cast<unsigned>(i));
    char name[32];
    // The name starts with a slash so that it can be joined to disk; name + 1 leaves it out for
    // the text inside the file. The numbers run from ENTRY010 to ENTRY049.
    std::snprintf(name, sizeof name, "/ENTRY%03d.QVR", 10 + i);
    std::ofstream(disk + name) << entry_file_text(name + 1, "LAST" + std::to_string(i), "FIRST", p);
  }
  // This run still has room and must succeed, since its outputs are what the failed run is
  // compared with.
  ASSERT_EQ(run_batch_in(disk, "score").status, 0);
  const char* outputs[] = {"FILES.LST", "NME_FLS.LST", "SCORE.TXT", "POC_TMP.TXT", "OUTCOMES.TXT"};
  std::vector<std::string> before;
  for (const char* f : outputs) before.push_back(read(f));
  // One more entry changes every output; the disk has no room for them.
  first_team_bracket(p);
  // The new entry has to be written before fill(), while there is still space for it.
  std::ofstream(disk + "/ENTRY099.QVR") << entry_file_text("ENTRY099.QVR", "NEW", "ONE", p);
  fill();
  const TBatchRun r = run_batch_in(disk, "score");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("File Error: "), std::string::npos) << r.err;
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(read(outputs[i]), before[i]) << outputs[i];
  expect_no_temporary_files();
}

}  // namespace
