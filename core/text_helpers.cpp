/*
 * Edits terminated strings in place and reads picks from lines. strip_init_white and
 * remove_path_info both cut the front through reduce_str, and the overloads without a length
 * measure the string and pass it on.
 */
#include "core/text_helpers.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/text_encoding.h"
#include "sys/utf8_cut.h"

namespace {
bool is_white(char c) {
  return c == ' ' || c == '\t';
}
}  // namespace

void copy_text(char* dst, std::size_t size, const char* src) {
  if (size == 0) return;
  const std::size_t n = strnlen(src, size - 1);
  std::memmove(dst, src, n);
  dst[n] = '\0';
}

void strip_final_cr(char* instr) {
  const std::size_t len = std::strlen(instr);
  if (len > 0 && instr[len - 1] == '\n') instr[len - 1] = '\0';
}

void strip_init_white(char* instr) {
  int count = 0;
  while (is_white(instr[count])) ++count;
  reduce_str(instr, count);
}

void strip_final_white(char* instr) {
  std::size_t len = std::strlen(instr);
  while (len > 0 && is_white(instr[len - 1])) --len;
  instr[len] = '\0';
}

void reduce_str(char* inst, int inx) {
  const std::size_t leng = std::strlen(inst);
  if (inx <= 0) return;
  const auto n = static_cast<std::size_t>(inx);
  if (leng < n) {
    inst[0] = '\0';
    return;
  }
  // The extra byte moves the terminator along with the rest.
  std::memmove(inst, inst + n, leng - n + 1);
}

void clean_name_stng(char* r_s) {
  // The cut comes first because it terminates the string that the next two steps measure. Leading
  // white therefore counts towards the 20 bytes.
  r_s[utf8_cut(r_s, strnlen(r_s, 21), 20)] = '\0';
  strip_final_cr(r_s);
  strip_init_white(r_s);
}

void remove_path_info(char* r_s) {
  const char* back = std::strrchr(r_s, '\\');
  const char* slash = std::strrchr(r_s, '/');
  const char* last = back > slash ? back : slash;
  if (last) reduce_str(r_s, static_cast<int>(last - r_s) + 1);
}

int find_parameter(const char* instr, int offset, int length) {
  return find_parameter(instr, std::strlen(instr), offset, length);
}

short parse_pick(const char* line) {
  return parse_pick(line, std::strlen(line));
}

short parse_pick(const char* line, std::size_t len) {
  const TScannedNumber v = scan_number(line, len);
  // A line with 40000 gives -1, as does one that really holds -1, so callers cannot tell these
  // apart.
  if (!v.found || v.value > SHRT_MAX || v.value < SHRT_MIN) return -1;
  return static_cast<short>(v.value);
}
