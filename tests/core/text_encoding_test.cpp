// Files saved by other editors (UTF-16, byte-order marks) and names cut at
// their byte limit on a character boundary.
#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/entry_file.h"
#include "core/setup_file.h"
#include "core/text_helpers.h"
#include "support/brackets.h"

namespace {

std::string utf16(const std::string& ascii, bool big_endian) {
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : ascii) {
    if (big_endian) out += '\0';
    out += c;
    if (!big_endian) out += '\0';
  }
  return out;
}

TEST(TextEncoding, SetupFilesOfOtherEditorsReadAsText) {
  const std::string plain = standard_setup();
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-16, little end first", utf16(plain, false)},
      {"UTF-16, big end first", utf16(plain, true)},
      {"UTF-16 with old line ends", utf16(crlf(plain), false)},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + plain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder pool;
    pool.write("SETUP.QVS", c.bytes);
    char team[kTeams][kTeamNameSize];
    ASSERT_EQ(read_setup_file("SETUP.QVS", team), kTeams);
    EXPECT_STREQ(team[0], "Team00");
    EXPECT_STREQ(team[63], "Team63");
  }
}

TEST(TextEncoding, AnEntrySavedAsUtf16Loads) {
  TestFolder pool;
  TPicks p;
  first_team_bracket(p);
  const std::string text = entry_file_text("ENTRY000.QVR", "SMITH", "JOHN", p);
  for (const bool big : {false, true}) {
    pool.write("ENTRY000.QVR", utf16(crlf(text), big));
    TEntry e;
    ASSERT_EQ(read_entry_file("ENTRY000.QVR", e), TEntryReadError::None);
    EXPECT_STREQ(e.last_name, "SMITH");
    EXPECT_EQ(e.picks[5][0], 0);
  }
  // Characters beyond the first plane come through as UTF-8.
  std::string name = "\xFF\xFE";
  name += std::string("Q\0\x3D\xD8\x00\xDE\n\0", 8);  // "Q", U+1F600, line feed
  std::string bytes = name;
  make_utf8_text(bytes);
  EXPECT_EQ(bytes, "Q\xF0\x9F\x98\x80\n");
}

TEST(TextEncoding, ALongNameKeepsWholeCharacters) {
  // 21 bytes: the last character, é, lies across the 20-byte limit.
  const std::string name = "Marie-Claire-Angela\xC3\xA9";
  TPicks p;
  first_team_bracket(p);
  TEntry e;
  ASSERT_EQ(parse_entry(entry_text("H", name, "  " + name + "x", p), e), TEntryReadError::None);
  EXPECT_STREQ(e.last_name, "Marie-Claire-Angela");
  EXPECT_STREQ(e.first_name, "Marie-Claire-Angel");  // blanks dropped after the cut
  char typed[64];
  std::snprintf(typed, sizeof typed, "%s", name.c_str());
  clean_name_stng(typed);
  EXPECT_STREQ(typed, "Marie-Claire-Angela");

  TestFolder pool;
  // 18 letters and an é: the 19-byte limit would split the é.
  pool.write("SETUP.QVS", "Universidad de Cdi\xC3\xA9z\nB\n");
  char team[kTeams][kTeamNameSize];
  ASSERT_EQ(read_setup_file("SETUP.QVS", team), 2);
  EXPECT_STREQ(team[0], "Universidad de Cdi");
  EXPECT_STREQ(team[1], "B");
}

}  // namespace
