/*
 * Follows a file by its identity instead of its name: it must be found again after a rename, while
 * a new file under the same name must not pass for it.
 */
#include "sys/file_identity.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/test_folder.h"

namespace {

TEST(FileIdentity, ARenamedFileIsFoundUnderItsNewNameAReplacedOneIsNot) {
  TestFolder pool;
  pool.write("OTHER.QVR", "x\n");
  pool.write("ENTRY001.QVR", "y\n");
  const TFileIdentity id = file_identity("OTHER.QVR");
  ASSERT_TRUE(id.known);
  EXPECT_FALSE(file_identity("ENTRY009.QVR").known);
  EXPECT_EQ(find_file_by_identity("./ENTRY???.QVR", id), "");  // not among these names
  ASSERT_EQ(std::rename("OTHER.QVR", "ENTRY005.QVR"), 0);
  EXPECT_EQ(file_identity("ENTRY005.QVR"), id);
  EXPECT_EQ(find_file_by_identity("./ENTRY???.QVR", id), "ENTRY005.QVR");
  EXPECT_EQ(find_file_by_identity((pool.dir() + "/ENTRY???.QVR").c_str(), id), "ENTRY005.QVR");
  // A new file put in its place is another file.
  pool.write("ENTRY005.QVR.new", "x\n");
  // Both files exist until this rename, so the file system cannot have given the new one the old
  // one's inode.
  ASSERT_EQ(std::rename("ENTRY005.QVR.new", "ENTRY005.QVR"), 0);
  EXPECT_NE(file_identity("ENTRY005.QVR"), id);
  // A default identity matches nothing, though ENTRY005.QVR fits the pattern.
  EXPECT_EQ(find_file_by_identity("./ENTRY???.QVR", TFileIdentity{}), "");
}

}  // namespace
