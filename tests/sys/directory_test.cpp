/*
 * Checks the DOS-style directory calls: wildcard matching, file search, renaming, the current
 * directory and the end of the program. Apart from the wildcard cases, the tests work in a
 * TestFolder, whose constructor makes it current; that is why bare and relative names reach its
 * files.
 */
#include "sys/directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/test_folder.h"

namespace {

TEST(Wildcard, EntryPatternFollowsTheOldRules) {
  // Each ? stands for one character or none, but not for a dot: ENTRY.QVR and ENTRY42.QVR match,
  // while ENTRY0042.QVR has one digit too many and ENTRY1.2.QVR fails on its first dot.
  const struct {
    const char* name;
    bool match;
  } cases[] = {
      {"ENTRY042.QVR", true},   {"ENTRY.QVR", true},      {"ENTRY5.QVR", true},
      {"ENTRY42.QVR", true},    {"ENTRYABC.QVR", true},   {"entry042.qvr", true},
      {"Entry7.Qvr", true},     {"ENTRY0042.QVR", false}, {"ENTRY042.QV", false},
      {"ENTRY042.QVRX", false}, {"ENTRY042", false},      {"RESULT.QVR", false},
      {"ENTRY1.2.QVR", false},  {"XENTRY04.QVR", false},  {"ENTRY042.QVR.tmp1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(wildcard_match("ENTRY???.QVR", c.name), c.match) << c.name;
  EXPECT_TRUE(wildcard_match("*.QVR", "ANY.qvr"));
  EXPECT_FALSE(wildcard_match("*.QVR", "ANY.QVS"));
}

TEST(DirectorySearch, FindsRegularFilesInNameOrder) {
  TestFolder pool;
  for (const char* f :
       {"ENTRY002.QVR", "ENTRY001.QVR", "entry003.qvr", "RESULT.QVR", ".ENTRY4.QVR"})
    pool.write(f, "x");
  // This directory and the link below have matching names, and the link leads to a regular file,
  // so only their kind can keep them out of the result.
  mkdir(pool.path("ENTRY009.QVR").c_str(), 0755);
  symlink("ENTRY001.QVR", pool.path("ENTRY008.QVR").c_str());
  ffblk blk;
  std::vector<std::string> found;
  for (int r = findfirst(".\\ENTRY???.QVR", &blk, FA_ARCH); r == 0; r = findnext(&blk))
    found.emplace_back(blk.ff_name);
  EXPECT_EQ(found, (std::vector<std::string>{"ENTRY001.QVR", "ENTRY002.QVR", "entry003.qvr"}));
  EXPECT_EQ(findfirst("./NOTHING?.QVR", &blk, FA_ARCH), -1);
}

TEST(DirectoryServices, RenameNeverReplaces) {
  TestFolder pool;
  pool.write("A", "a");
  pool.write("B", "b");
  // The result runs opposite to C's rename: 0 means refused, 1 means done.
  EXPECT_EQ(rename_file("A", "B"), 0);
  EXPECT_EQ(pool.read("B"), "b");
  EXPECT_EQ(rename_file("A", "C"), 1);
  EXPECT_EQ(pool.read("C"), "a");
  EXPECT_FALSE(pool.exists("A"));
}

TEST(DirectoryServices, CurrentDirectoryMustFit) {
  TestFolder pool;
  char buf[4096];
  ASSERT_EQ(get_current_dir(buf, sizeof buf), 1);
  EXPECT_EQ(std::string(buf), pool.dir());
  char small[8];
  // The folder's path has 18 characters and needs 19 bytes. A buffer of 8 must come back as an
  // empty string, not as a cut path.
  EXPECT_EQ(get_current_dir(small, sizeof small), 0);
  EXPECT_STREQ(small, "");
}

TEST(DirectoryServices, EndProgramGoesThroughTheHandler) {
  TestFolder pool;
  try {
    end_program(0);
    FAIL() << "end_program returned";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 0);
  }
}

}  // namespace
