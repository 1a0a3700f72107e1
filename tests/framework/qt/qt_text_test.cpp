// The program's 8-bit texts to and from Qt's strings.
#include "framework/qt/qt_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QtText, ACopyIsCutBetweenCharacters) {
  const struct {
    const char* text;
    int size;
    const char* copied;
  } cases[] = {
      {"Marie-Claire-Angela\xC3\xA9", 21, "Marie-Claire-Angela"},  // é would not fit
      {"Marie-Claire-Angel\xC3\xA9", 21, "Marie-Claire-Angel\xC3\xA9"},
      {"a\xE2\x82\xAC", 3, "a"},  // € split after its first byte
      {"short", 21, "short"},
      {"x", 1, ""},
  };
  for (const auto& c : cases) {
    char buffer[32];
    qt_copy_text(QString::fromUtf8(c.text), buffer, c.size);
    EXPECT_EQ(std::string(buffer), c.copied) << c.text << " in " << c.size;
  }
}

}  // namespace
