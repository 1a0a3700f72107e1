/*
 * Checks the helpers that trim, cut and parse short strings, mostly through tables of inputs and
 * expected results. The trimming helpers edit a buffer in place, so each literal is first copied
 * into a local array. The number readers report bad input by value, 0 for a fixed field and -1 for
 * a pick. A second reader built on strtol serves as the reference for random fields, so a change
 * to the parsing rules has to be made on both sides.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

struct StringCase {
  const char* in;
  const char* out;
};

// Returning a std::string copies the result out before buf goes away, and lets EXPECT_EQ compare
// text rather than pointers. Inputs over 63 characters would be cut by snprintf.
std::string apply(void (*fn)(char*), const char* in) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s", in);
  fn(buf);
  return buf;
}

// Only a line feed counts, whatever the helper's name suggests: a carriage return stays.
TEST(TextHelpers, StripFinalCrRemovesOneLineFeedOnly) {
  const StringCase cases[] = {
      {"WORD\n", "WORD"}, {"WORD\n\n", "WORD\n"}, {"WORD", "WORD"}, {"WORD\r", "WORD\r"}, {"", ""},
      {"\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(apply(strip_final_cr, c.in), c.out) << c.in;
}

// Blanks and tabs are stripped but a line feed is not, so it also stops the stripping: "A\n "
// loses only its last blank.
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

// Leading blanks count towards the 20 characters: three blanks and 22 letters are cut to three
// blanks and 17 letters, then to the 17. A blank left at the end is kept.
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
  // The x after column 52 shows that the width, not the text, ends the field.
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

// A number outside the range of a short gives -1 rather than wrapping, the same result as a blank
// line or a typed -1.
TEST(TextHelpers, ParsePickTakesTheLeadingNumberOrNone) {
  const struct {
    const char* line;
    short want;
  } cases[] = {{"5\n", 5},
               {"  42\n", 42},
               {"17abc\n", 17},
               {"-1\n", -1},
               {"\n", -1},
               {"abc\n", -1},
               {"", -1},
               {"32767\n", 32767},
               {"32768", -1},
               {"-32769\n", -1},
               {"99999999999999999999", -1}};
  for (const auto& c : cases) EXPECT_EQ(parse_pick(c.line), c.want) << c.line;
}

}  // namespace

namespace {

// The number readers as the C library reads a field: a copy of the field,
// then strtol.
int strtol_field(const char* instr, int offset, int length) {
  char buf[20] = {};
  if (length < 1) return 0;
  if (length > 19) length = 19;
  // A column outside the text leaves buf empty, so strtol converts nothing and the result is 0.
  if (offset >= 0 && static_cast<std::size_t>(offset) < std::strlen(instr))
    std::strncpy(buf, instr + offset, static_cast<std::size_t>(length));
  buf[length] = '\0';
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an old ERANGE would spoil this result.
  errno = 0;
  const long v = std::strtol(buf, &end, 10);
  // Both range checks are needed: where long has 64 bits, 2147483648 fits it without ERANGE yet
  // exceeds an int.
  if (end == buf || errno == ERANGE || v > INT_MAX || v < INT_MIN) return 0;
  return static_cast<int>(v);
}

TEST(TextHelpers, NumberFieldsReadAsStrtolReadsThem) {
  std::mt19937 rng(5);
  const char alphabet[] = " -+0123456789x\t\n\v";
  for (int round = 0; round < 20000; ++round) {
    char line[24];
    const int len = std::uniform_int_distribution<int>(0, 23)(rng);
    // The - 1 leaves out the literal's terminating zero, which would end the line early.
    for (int i = 0; i < len; ++i) line[i] = alphabet[rng() % (sizeof alphabet - 1)];
    line[len] = '\0';
    // Columns run from before the line to past its longest end, and widths from empty to beyond
    // the 19-character cap.
    const int col = std::uniform_int_distribution<int>(-1, 24)(rng);
    const int width = std::uniform_int_distribution<int>(0, 21)(rng);
    ASSERT_EQ(find_parameter(line, col, width), strtol_field(line, col, width))
        << "\"" << line << "\" at " << col << ", " << width << " wide";
  }
  // Values at and past the limits of an int.
  EXPECT_EQ(find_parameter("2147483647", 0, 19), INT_MAX);
  EXPECT_EQ(find_parameter("-2147483648", 0, 19), INT_MIN);
  EXPECT_EQ(find_parameter("2147483648", 0, 19), 0);
  EXPECT_EQ(find_parameter("9999999999999999999", 0, 19), 0);
}

}  // namespace
