// The region names in the pool's settings file: read from an explicit
// folder, written with every other line kept, and names the line cannot hold
// refused.
#include "core/pool_settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_folder.h"
#include "sys/file_output.h"

namespace {

using Names = std::vector<std::string>;

TEST(PoolSettings, RegionsAreWrittenAndReadBackFromTheNamedFolder) {
  TestFolder pool;
  const std::string dir = pool.path("other");
  std::filesystem::create_directory(dir);
  // A missing file reads as four empty names, one a region, so the result has four places either
  // way.
  EXPECT_EQ(read_pool_regions(dir), Names(4));
  // Nothing to keep: no file is made.
  ASSERT_TRUE(write_pool_regions(dir, Names(4)));
  EXPECT_FALSE(pool.exists("other/POOL.QVS"));

  // Blanks around a name are trimmed. The empty third name still gets its place between commas;
  // without it Midwest would read back as region 3.
  ASSERT_TRUE(write_pool_regions(dir, {" South", "Est\xC3\xA9", "", "Midwest "}));
  EXPECT_EQ(pool.read("other/POOL.QVS"), "regions = South, Est\xC3\xA9, , Midwest\n");
  EXPECT_EQ(read_pool_regions(dir), (Names{"South", "Est\xC3\xA9", "", "Midwest"}));
  EXPECT_FALSE(pool.exists("POOL.QVS"));  // the current folder is not the pool's
}

TEST(PoolSettings, AWriteKeepsEveryOtherLineAsItWas) {
  TestFolder pool;
  // Two regions lines, the second indented, and a last line without a line end.
  const std::string before =
      "# Office pool\r\n"
      "name = Office Pool 2027\r\n"
      "\r\n"
      "regions = A, B # first\r\n"
      "points = 1,2,4,8,16,32   # the default\r\n"
      "  regions=C,D,E,F\r\n"
      "unknown line";
  pool.write("POOL.QVS", before);
  // The last regions line counts; the comment is no part of a name.
  EXPECT_EQ(read_pool_regions(pool.dir()), (Names{"C", "D", "E", "F"}));
  ASSERT_TRUE(write_pool_regions(pool.dir(), {"South", "East", "West", "Midwest"}));
  // The new names take the first regions line, with its \r\n but without its comment. The later
  // one goes, since the last such line counts and would bring C, D, E, F back.
  EXPECT_EQ(pool.read("POOL.QVS"),
            "# Office pool\r\n"
            "name = Office Pool 2027\r\n"
            "\r\n"
            "regions = South, East, West, Midwest\r\n"
            "points = 1,2,4,8,16,32   # the default\r\n"
            "unknown line");
  EXPECT_EQ(read_pool_regions(pool.dir()), (Names{"South", "East", "West", "Midwest"}));

  pool.write("POOL.QVS", "regions = North\n");
  // A list of fewer than four names is filled up with empty ones.
  EXPECT_EQ(read_pool_regions(pool.dir()), (Names{"North", "", "", ""}));
}

TEST(PoolSettings, AFailedWriteLeavesTheFileAsItWas) {
  TestFolder pool;
  pool.write("POOL.QVS", "name = Kept\nregions = A, B, C, D\n");
  // Fails the write step as a full disk would; 0 lets the other steps go on.
  set_write_fault_hook(
      [](TWriteStep s, const char*) { return s == TWriteStep::Write ? ENOSPC : 0; });
  EXPECT_FALSE(write_pool_regions(pool.dir(), {"South", "East", "West", "Midwest"}));
  // The hook outlives this test unless cleared, and would make later writes fail.
  set_write_fault_hook(nullptr);
  EXPECT_EQ(pool.read("POOL.QVS"), "name = Kept\nregions = A, B, C, D\n");
}

TEST(PoolSettings, NamesTheLineCannotHoldAreRefused) {
  const struct {
    const char* name;
    const char* problem;  // "" when the name will do
  } cases[] = {
      {"South", ""},
      {"  Est\xC3\xA9  ", ""},
      {"", ""},
      {"New York, NY",
       "The region name \"New York, NY\" holds a comma, which separates the region names in "
       "POOL.QVS; choose a name without one."},
      {"East #1",
       "The region name \"East #1\" holds a \"#\", which begins a comment in POOL.QVS; choose a "
       "name without one."},
      {"We\tst",
       "The name of region 3 holds a control character (code 9), which no region name may have."},
      {"Mid\nwest",
       "The name of region 3 holds a control character (code 10), which no region name may "
       "have."},
  };
  // 3 is the region's number, used in the messages for control characters, where the name itself
  // is not shown.
  for (const auto& c : cases) EXPECT_EQ(region_name_problem(3, c.name), c.problem) << c.name;
}

}  // namespace
