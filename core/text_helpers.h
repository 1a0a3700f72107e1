// Small routines on terminated strings shared by every file reader and name
// input. All work in place on the caller's buffer.
#pragma once

#include <cstddef>

// Copies src into dst of size bytes, cut to size - 1 characters and
// terminated: snprintf's "%s" without the formatting.
void copy_text(char* dst, std::size_t size, const char* src);

// Removes one final line feed.
void strip_final_cr(char* instr);
// Removes leading blanks and tabs.
void strip_init_white(char* instr);
// Removes trailing blanks and tabs.
void strip_final_white(char* instr);
// Removes the first inx characters (all of them when the string is shorter).
void reduce_str(char* inst, int inx);
// Cuts a name to 20 bytes (never inside a UTF-8 character), then drops a
// final line feed and leading white. r_s holds at least 21 bytes.
void clean_name_stng(char* r_s);
// Keeps only the part after the last backslash or slash.
void remove_path_info(char* r_s);
// The decimal number in the length (1..19) characters of instr that begin at
// offset; 0 when the field holds no number or lies past the end of instr.
int find_parameter(const char* instr, int offset, int length);
// The same on a text of len characters that need not be terminated.
inline int find_parameter(const char* instr, std::size_t len, int offset, int length);
// A pick read from an entry line: the number it begins with, or -1 when the
// line holds no number or one that does not fit a 16-bit int.
short parse_pick(const char* line);
short parse_pick(const char* line, std::size_t len);

// The number at the start of text (len characters) as "%d" and strtol read
// it: white space, a sign, then digits. A value beyond an int's range is held
// at one past it, so that callers can tell it from any int.
struct TScannedNumber {
  bool found = false;
  long long value = 0;
};
inline TScannedNumber scan_number(const char* text, std::size_t len) {
  constexpr long long kCap = 2147483647LL + 2;
  auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const char* p = text;
  const char* const end = text + len;
  while (p < end && is_space(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p >= end || !is_digit(*p)) return {};
  long long v = 0;
  for (; p < end && is_digit(*p); ++p) {
    v = v * 10 + (*p - '0');
    if (v > kCap) v = kCap;
  }
  return {true, negative ? -v : v};
}

inline int find_parameter(const char* instr, std::size_t len, int offset, int length) {
  if (length < 1) return 0;
  if (length > 19) length = 19;
  if (offset < 0 || static_cast<std::size_t>(offset) >= len) return 0;
  const std::size_t start = static_cast<std::size_t>(offset);
  std::size_t n = static_cast<std::size_t>(length) < len - start ? static_cast<std::size_t>(length)
                                                                 : len - start;
  // The field ends at the end of the text or at a zero byte in it.
  for (std::size_t i = 0; i < n; ++i)
    if (instr[start + i] == '\0') n = i;
  const TScannedNumber v = scan_number(instr + start, n);
  if (!v.found || v.value > 2147483647LL || v.value < -2147483648LL) return 0;
  return static_cast<int>(v.value);
}
