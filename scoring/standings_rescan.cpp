// The ranking of the standings by rescanning the file once per place: each
// pass picks the first contestant after the one chosen by the pass before.
#include <algorithm>
#include <climits>
#include <cstring>

#include "core/line_reader.h"
#include "scoring/standings.h"

int standings_total(const char* r_s) {
  return standings_total(r_s, std::strlen(r_s));
}

int standings_total(const char* r_s, std::size_t len) {
  // "%d": white space, a sign, then digits; the value is held within int.
  constexpr std::size_t kTotalColumn = 76;
  if (len <= kTotalColumn) return 0;
  const char* p = r_s + kTotalColumn;
  const char* end = r_s + len;
  auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  while (p < end && is_space(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p >= end || !is_digit(*p)) return 0;
  long long v = 0;
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  while (p < end && is_digit(*p)) {
    if (v < kLimit) v = v * 10 + (*p - '0');
    ++p;
  }
  if (negative) return v >= kLimit ? INT_MIN : static_cast<int>(-v);
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

bool read_standings_line(std::FILE* fh, char* buf) {
  return read_text_line(fh, buf, kStandingsLineLimit);
}

int get_next_contstnt(int prev_max_score, int& current_max_score, const char* prev_name,
                      char* current_name, const char* r_s, char* current_str,
                      std::size_t str_size) {
  char test_name[kRankingKeyLength + 1];
  std::strncpy(test_name, r_s, kRankingKeyLength);
  test_name[kRankingKeyLength] = '\0';
  const int test_score = standings_total(r_s);

  // Chosen by an earlier pass already: a higher total.
  if (test_score > prev_max_score) return 0;
  // The current candidate ranks higher, or at least as high.
  if (current_max_score > test_score) return 0;
  if (test_score == current_max_score && std::strcmp(test_name, current_name) >= 0) return 0;
  // Chosen by an earlier pass already: the same total, a key not after the last.
  if (test_score == prev_max_score && prev_name[0] != '\0' &&
      std::strcmp(test_name, prev_name) <= 0)
    return 0;

  std::snprintf(current_str, str_size, "%s", r_s);
  std::memcpy(current_name, test_name, sizeof test_name);
  current_max_score = test_score;
  return 1;
}

std::vector<TRankedLine> rank_by_rescanning(std::FILE* fh, int first, int last) {
  std::vector<TRankedLine> out;
  int line_no = 2;
  int place = 1;
  int prev_place = 1;
  char prev_name[kRankingKeyLength + 1] = "";
  int prev_max_score = 999;
  int pl_ct = 0;
  char r_s[kStandingsLineLimit];
  char current_name[kRankingKeyLength + 1];
  char current_str[kStandingsLineLimit];
  int found_one;
  do {
    found_one = 0;
    int current_max_score = -1;
    current_name[0] = '\0';
    current_str[0] = '\0';
    std::rewind(fh);
    while (read_standings_line(fh, r_s)) {
      if (get_next_contstnt(prev_max_score, current_max_score, prev_name, current_name, r_s,
                            current_str, sizeof current_str))
        found_one = 1;
    }
    if (current_max_score == prev_max_score) {
      place = prev_place;
    } else {
      prev_place = place;
    }
    if (found_one && pl_ct >= first) out.push_back({place, current_str});
    ++line_no;
    place = line_no - 1;
    std::memcpy(prev_name, current_name, sizeof prev_name);
    prev_max_score = current_max_score;
    ++pl_ct;
  } while (found_one && pl_ct < last);
  return out;
}
