// Cuts of UTF-8 text at a byte limit, between characters.
#include "sys/utf8_cut.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Utf8Cut, CutsFallOnCharacterBoundaries) {
  const struct {
    const char* text;
    std::size_t max;
    std::size_t cut;
  } cases[] = {
      {"abcdef", 3, 3},
      {"ab", 5, 2},
      {"ab\xC3\xA9", 3, 2},          // é would be split
      {"ab\xC3\xA9", 4, 4},          // é whole
      {"a\xE2\x82\xAC", 2, 1},       // € split after its first byte
      {"a\xE2\x82\xAC", 3, 1},       // ... or its second
      {"a\xF0\x9F\x98\x80z", 4, 1},  // a four-byte character
      {"a\xF0\x9F\x98\x80z", 5, 5},
      {"ab\xC9MILE", 3, 3},  // Latin-1 bytes, no UTF-8: cut where asked
      {"ab\xA9\xA9", 3, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8_cut(c.text, std::strlen(c.text), c.max), c.cut) << c.text << " at " << c.max;
}

}  // namespace
