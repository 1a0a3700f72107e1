// The fixed-width standings line of "SCORE.TXT" and "POC_TMP.TXT".
#include "scoring/standings_line.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes v as printf's "%*d" with width does.
char* put_int(char* p, int v, int width) {
  char digits[12];
  int n = 0;
  // Negating in unsigned arithmetic gives the right magnitude even for the lowest int, whose
  // negation would overflow as an int.
  unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  do {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  if (v < 0) digits[n++] = '-';
  // A value wider than its field gets no blanks and is written whole: 100 in width 2 takes three
  // characters and moves every later column by one.
  for (int i = n; i < width; ++i) *p++ = ' ';
  while (n) *p++ = digits[--n];
  return p;
}

void append_padded(std::string& out, const char* text, std::size_t width) {
  const std::size_t len = std::strlen(text);
  out.append(text, len);
  // Longer text is kept whole, so the columns hold only when the text has at most width bytes.
  if (len < width) out.append(width - len, ' ');
}

// The digits of v (at least one).
int digits(int v) {
  int n = 1;
  for (; v >= 10; v /= 10) ++n;
  return n;
}

}  // namespace

int TStandingsLayout::highest_total() const {
  int highest = 9;
  // Width 3 gives 9, 99, 999. Width 5 reaches 99999, cut below to 32767; stopping at the cap also
  // keeps a large width from overflowing.
  for (int d = 1; d < total_width && highest < kMaxStandingsTotal; ++d) highest = highest * 10 + 9;
  return std::min(highest, kMaxStandingsTotal);
}

TStandingsLayout standings_layout(const TPoolRules& rules) {
  TStandingsLayout layout;
  if (default_scoring(rules)) return layout;  // at most 32 a round and 192 in all
  // A round that can give 128 points gets width 3, which moves the total from column 76 to 77.
  for (int r = 0; r < kRounds; ++r)
    layout.round_width[r] = std::max(2, digits(games_in_round(r) * largest_game_points(rules, r)));
  layout.total_width = std::max(3, digits(largest_total(rules)));
  return layout;
}

bool standings_fields_hold(const TPoolRules& rules) {
  return largest_total(rules) <= kMaxStandingsTotal;
}

std::string standings_names(const char* last_name, const char* first_name) {
  std::string out;
  out.reserve(2 * kNameWidth + 1);
  append_padded(out, last_name, kNameWidth);
  out.push_back(' ');
  append_padded(out, first_name, kNameWidth);
  return out;
}

std::string standings_file_field(const char* file_name) {
  std::string out;
  append_padded(out, file_name, kFileNameWidth);
  out.push_back(' ');
  return out;
}

void append_standings_line(std::string& out, const std::string& names, int cntr,
                           const std::string& file_field, const TEntryScore& score,
                           const TStandingsLayout& layout) {
  out.append(names);
  char buf[128];
  // The names fill columns 0-40, the number 41-43 and a blank 44, so the file name starts at
  // column 45.
  char* p = put_int(buf, cntr, 3);
  *p++ = ' ';
  out.append(buf, static_cast<std::size_t>(p - buf));
  out.append(file_field);
  p = buf;
  for (int r = 0; r < kRounds; ++r) {
    p = put_int(p, score.round[r], layout.round_width[r]);
    *p++ = ' ';
  }
  p = put_int(p, score.total, layout.total_width);
  *p++ = ' ';
  p = put_int(p, score.remaining, layout.total_width);
  *p++ = ' ';
  // Two characters just hold -1, the index for no pick.
  p = put_int(p, score.final_pick, 2);
  *p++ = ' ';
  p = put_int(p, score.runup_pick, 2);
  *p++ = ' ';
  *p++ = '\n';
  out.append(buf, static_cast<std::size_t>(p - buf));
}
