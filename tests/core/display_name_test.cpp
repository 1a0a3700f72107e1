// A contestant's names as the lists show them.
#include "core/display_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

TEST(DisplayName, LastCommaFirstOrTheOneNameGiven) {
  const struct {
    const char* last;
    const char* first;
    const char* shown;
  } cases[] = {
      {"SMITH", "ANN", "SMITH, ANN"},
      {"", "ANN", "ANN"},  // never ", ANN"
      {"COLE", "", "COLE"},
      {"", "", ""},
      {"Mu\xC3\xB1oz", "Jos\xC3\xA9", "Mu\xC3\xB1oz, Jos\xC3\xA9"},
  };
  for (const auto& c : cases) {
    TEntry e;
    std::snprintf(e.last_name, sizeof e.last_name, "%s", c.last);
    std::snprintf(e.first_name, sizeof e.first_name, "%s", c.first);
    EXPECT_EQ(display_name(e), c.shown) << c.last << "/" << c.first;
  }
}

TEST(DisplayName, AFullFieldEndsBeforeACharacterItCannotHold) {
  TEntry e;
  // Seven three-byte signs fill all 21 bytes with no terminator: the 20 that
  // count end inside the seventh, which is left out.
  std::memcpy(
      e.last_name,
      "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
      sizeof e.last_name);
  EXPECT_EQ(name_field_text(e.last_name), std::string(e.last_name, 18));
  EXPECT_EQ(display_name(e), std::string(e.last_name, 18));
}

}  // namespace
