#include "core/text_helpers.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
bool is_white(char c) { return c == ' ' || c == '\t'; }
}  // namespace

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
  std::memmove(inst, inst + n, leng - n + 1);
}

void clean_name_stng(char* r_s) {
  r_s[20] = '\0';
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
  char buf1[20] = {};
  if (length < 1) return 0;
  if (length > 19) length = 19;
  const std::size_t len = std::strlen(instr);
  if (offset >= 0 && static_cast<std::size_t>(offset) < len) {
    std::strncpy(buf1, instr + offset, static_cast<std::size_t>(length));
  }
  buf1[length] = '\0';
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(buf1, &end, 10);
  if (end == buf1 || errno == ERANGE || v > INT_MAX || v < INT_MIN) return 0;
  return static_cast<int>(v);
}

short parse_pick(const char* line) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(line, &end, 10);
  if (end == line || errno == ERANGE || v > SHRT_MAX || v < SHRT_MIN) return -1;
  return static_cast<short>(v);
}
