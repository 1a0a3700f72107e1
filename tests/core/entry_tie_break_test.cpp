// The optional 73rd line of an entry or key file: the guess of the final's
// total points, written only when set and read back; any other 73rd line is
// ignored as the rest of a file is.
#include <gtest/gtest.h>

#include <string>

#include "core/entry_file.h"

namespace {

TEST(EntryTieBreak, WrittenOnlyWhenSetAndReadBack) {
  TEntry entry;
  std::snprintf(entry.last_name, sizeof entry.last_name, "SMITH");
  const std::string plain = format_entry("ENTRY001.QVR", entry);
  EXPECT_EQ(plain.find("TIE-BREAK"), std::string::npos);
  TEntry back;
  ASSERT_EQ(parse_entry(plain, back), TEntryReadError::None);
  EXPECT_EQ(back.tie_break, kNoTieBreak);

  entry.tie_break = 143;
  const std::string with = format_entry("ENTRY001.QVR", entry);
  EXPECT_EQ(with, plain + "TIE-BREAK 143\n");
  ASSERT_EQ(parse_entry(with, back), TEntryReadError::None);
  EXPECT_EQ(back.tie_break, 143);
  EXPECT_STREQ(back.last_name, "SMITH");

  const struct {
    const char* line;
    int guess;
  } cases[] = {
      {"TIE-BREAK 0\n", 0},      {"TIE-BREAK 9999\r\n", 9999}, {"TIE-BREAK 143", 143},
      {"TIE-BREAK 10000\n", -1}, {"TIE-BREAK -5\n", -1},       {"TIE-BREAK\n", -1},
      {"TIE-BREAK 14x\n", -1},   {"tie-break 143\n", -1},      {"anything else\n", -1},
      {"TIE-BREAK  143\n", -1},
  };
  for (const auto& c : cases) {
    TEntry e;
    const std::string line = c.line;
    const std::string rest = line.back() == '\n' ? "more lines\n" : "";
    ASSERT_EQ(parse_entry(plain + line + rest, e), TEntryReadError::None) << c.line;
    EXPECT_EQ(e.tie_break, c.guess) << c.line;
  }
}

}  // namespace
