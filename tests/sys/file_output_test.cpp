// Temporary files a killed write left: swept by the next write into their
// folder, and by a batch of writes once, at its first write there.
#include "sys/file_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/stale_temps.h"
#include "support/test_folder.h"

namespace {

class StaleTemps : public ::testing::Test {
 protected:
  void SetUp() override {
    const TTempNameParts parts = temp_name_parts(pool.dir());
    ASSERT_FALSE(parts.dead.empty());
    host = parts.host;
    dead = parts.dead;
  }
  // A temporary file of name as a process with that id would leave it.
  std::string temp_of(const std::string& name, const std::string& pid) const {
    return name + ".tmp" + pid + "_0_" + host;
  }
  bool save(const std::string& name) const {
    return replace_file(pool.path(name).c_str(), [](TOutputFile& out) { return out.write("x"); }) ==
           TReplaceResult::Ok;
  }

  TestFolder pool;
  std::string host;
  std::string dead;
};

TEST_F(StaleTemps, ABatchSweepsEachFolderAtItsFirstWriteOnly) {
  const std::string alive = temp_of("B.HTML", std::to_string(getppid()));
  pool.write(temp_of("A.HTML", dead), "left by a kill");
  pool.write(alive, "still being written");
  {
    const TWriteBatch batch;
    ASSERT_TRUE(save("A.HTML"));
    EXPECT_FALSE(pool.exists(temp_of("A.HTML", dead)));
    EXPECT_TRUE(pool.exists(alive));
    // Left while the batch goes on: the folder is not read again for it.
    pool.write(temp_of("C.HTML", dead), "left by a kill");
    ASSERT_TRUE(save("B.HTML"));
    EXPECT_TRUE(pool.exists(temp_of("C.HTML", dead)));
  }
  // The batch over, the next write sweeps again.
  ASSERT_TRUE(save("D.HTML"));
  EXPECT_FALSE(pool.exists(temp_of("C.HTML", dead)));
  EXPECT_TRUE(pool.exists(alive));
}

}  // namespace
