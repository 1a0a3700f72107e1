// Reading whole files: to their end whatever size they gave when opened, and
// never past the limit.
#include "sys/file_input.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_folder.h"

namespace {

TEST(ReadFile, ReadsToTheEndOfAFileThatReportsNoSize) {
  // Files under /proc report a size of 0 and hold lines all the same.
  std::string text;
  const TReadResult got = read_file("/proc/self/status", text);
  ASSERT_TRUE(got);
  EXPECT_EQ(got.status, TReadStatus::Whole);
  EXPECT_NE(text.find("Name:"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(ReadFile, SaysWhenTheFileHoldsMoreThanTheLimit) {
  TestFolder pool;
  const std::string big(100'000, 'x');  // more than one step of reading
  pool.write("BIG.TXT", big + "y");
  pool.write("EMPTY.TXT", "");
  struct Case {
    const char* file;
    std::size_t limit;
    TReadStatus status;
    std::size_t size;
  };
  for (const Case c :
       {Case{"BIG.TXT", SIZE_MAX, TReadStatus::Whole, big.size() + 1},
        Case{"BIG.TXT", big.size() + 1, TReadStatus::Whole, big.size() + 1},
        Case{"BIG.TXT", big.size(), TReadStatus::TooLong, big.size()},
        Case{"BIG.TXT", 0, TReadStatus::TooLong, 0}, Case{"EMPTY.TXT", 0, TReadStatus::Whole, 0},
        Case{"MISSING.TXT", 10, TReadStatus::NotOpened, 0}}) {
    std::string text = "old";
    const TReadResult got = read_file(c.file, text, c.limit);
    EXPECT_EQ(got.status, c.status) << c.file << " " << c.limit;
    EXPECT_EQ(text.size(), c.size) << c.file << " " << c.limit;
    if (c.size == big.size()) {
      EXPECT_EQ(text, big);
    }
  }
}

}  // namespace
