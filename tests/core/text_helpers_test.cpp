#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct StringCase {
  const char* in;
  const char* out;
};

std::string apply(void (*fn)(char*), const char* in) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s", in);
  fn(buf);
  return buf;
}

TEST(TextHelpers, StripFinalCrRemovesOneLineFeedOnly) {
  const StringCase cases[] = {
      {"WORD\n", "WORD"}, {"WORD\n\n", "WORD\n"}, {"WORD", "WORD"},
      {"WORD\r", "WORD\r"}, {"", ""},           {"\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(apply(strip_final_cr, c.in), c.out) << c.in;
}

TEST(TextHelpers, StripWhite) {
  const StringCase init[] = {
      {"  \tSMITH", "SMITH"}, {"   ", ""}, {"SMITH  ", "SMITH  "}, {"", ""}, {"\nX", "\nX"}};
  for (const auto& c : init) EXPECT_EQ(apply(strip_init_white, c.in), c.out) << c.in;
  const StringCase final[] = {
      {"SMITH \t \t", "SMITH"}, {"   ", ""}, {"", ""}, {"  SMITH", "  SMITH"}, {"A\n ", "A\n"}};
  for (const auto& c : final) EXPECT_EQ(apply(strip_final_white, c.in), c.out) << c.in;
}

TEST(TextHelpers, ReduceStr) {
  const struct {
    int inx;
    const char* out;
  } cases[] = {{2, "ANGE"}, {6, ""}, {7, ""}, {0, "ORANGE"}, {-3, "ORANGE"}};
  for (const auto& c : cases) {
    char buf[16] = "ORANGE";
    reduce_str(buf, c.inx);
    EXPECT_STREQ(buf, c.out) << c.inx;
  }
}

TEST(TextHelpers, CleanNameCutsFirstThenStrips) {
  const StringCase cases[] = {
      {"  SMITH\n", "SMITH"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
      {"ABCDEFGHIJKLMNOPQRST\n", "ABCDEFGHIJKLMNOPQRST"},
      {"ABCDEFGHIJKLMNOPQRS \n", "ABCDEFGHIJKLMNOPQRS "},
      {"   ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQ"},
      {"", ""},
  };
  for (const auto& c : cases) {
    char buf[64] = {};
    std::snprintf(buf, sizeof buf, "%s", c.in);
    clean_name_stng(buf);
    EXPECT_STREQ(buf, c.out) << c.in;
  }
}

TEST(TextHelpers, RemovePathInfoCutsAfterLastSeparator) {
  const StringCase cases[] = {
      {"C:\\POOL\\DATA\\ENTRY007.QVR", "ENTRY007.QVR"},
      {"/home/op/pool/ENTRY007.QVR", "ENTRY007.QVR"},
      {"dir\\sub/ENTRY007.QVR", "ENTRY007.QVR"},
      {"ENTRY007.QVR", "ENTRY007.QVR"},
      {"C:\\POOL\\", ""},
      {"", ""},
      {"C:ENTRY007.QVR", "C:ENTRY007.QVR"},
  };
  for (const auto& c : cases) EXPECT_EQ(apply(remove_path_info, c.in), c.out) << c.in;
}

TEST(TextHelpers, FindParameterReadsAFixedField) {
  std::string line(60, 'x');
  const struct {
    const char* field;
    int want;
  } cases[] = {{" 17", 17}, {"-1 ", -1}, {"12a", 12}, {"   ", 0}, {"abc", 0}, {"  0", 0}};
  for (const auto& c : cases) {
    line.replace(50, 3, c.field);
    EXPECT_EQ(find_parameter(line.c_str(), 50, 3), c.want) << c.field;
  }
  // A field at or past the end of the line reads what is there, never beyond.
  EXPECT_EQ(find_parameter("ENTRY 42", 6, 3), 42);
  EXPECT_EQ(find_parameter("short", 50, 3), 0);
  EXPECT_EQ(find_parameter("123456789012345678901234", 0, 30), 0);  // cut to 19 digits: too big
}

TEST(TextHelpers, ParsePickTakesTheLeadingNumberOrNone) {
  const struct {
    const char* line;
    short want;
  } cases[] = {{"5\n", 5},   {"  42\n", 42},    {"17abc\n", 17}, {"-1\n", -1},
               {"\n", -1},   {"abc\n", -1},     {"", -1},        {"32767\n", 32767},
               {"32768", -1}, {"-32769\n", -1}, {"99999999999999999999", -1}};
  for (const auto& c : cases) EXPECT_EQ(parse_pick(c.line), c.want) << c.line;
}

}  // namespace
