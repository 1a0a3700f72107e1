// A line of the standings page: place, name, points per round, total,
// remaining points with the "ME" marker, and the names of the picked
// finalist and runner-up.
#include "scoring/standings_page.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text_encoding.h"
#include "core/text_helpers.h"
#include "scoring/me_mark.h"
#include "scoring/scoring_run.h"

namespace {

// A line built in a caller's buffer, which starts out blank; whatever does not
// fit is cut. Finish terminates it.
class TLineBuilder {
 public:
  TLineBuilder(char* buf, std::size_t size) : buf_(buf), cap_(size - 1) {
    std::memset(buf_, ' ', cap_);
  }
  void Put(const char* text, std::size_t len) {
    len = std::min(len, cap_ - used_);
    if (len == 0) return;  // an empty view may have no data at all
    std::memcpy(buf_ + used_, text, len);
    used_ += len;
  }
  void Pad(std::size_t count) { used_ += std::min(count, cap_ - used_); }
  // A number right-aligned in width columns, wider when it needs more ("%3d").
  void Number(int value, std::size_t width) {
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, value);
    const auto len = static_cast<std::size_t>(res.ptr - digits);
    if (len < width) Pad(width - len);
    Put(digits, len);
  }
  // text in a cell of width characters: cut to them (never inside a
  // character) or padded with blanks.
  void Cell(std::string_view text, std::size_t width) {
    const std::string_view shown = text.substr(0, utf8_prefix(text, width));
    Put(shown.data(), shown.size());
    Pad(width - utf8_chars(shown));
  }
  void Set(std::size_t pos, char c) {
    if (pos < used_) buf_[pos] = c;
  }
  std::size_t Length() const { return used_; }
  std::size_t Finish() {
    buf_[used_] = '\0';
    return used_;
  }

 private:
  char* buf_;
  std::size_t cap_;
  std::size_t used_ = 0;
};

// The characters of a line (without its line feed, text_len characters) from
// column col, at most count of them.
std::string_view columns(const char* line, std::size_t text_len, std::size_t col,
                         std::size_t count) {
  if (col >= text_len) return {};
  return std::string_view(line + col, std::min(count, text_len - col));
}

// A name cell without its trailing blanks and tabs.
std::string_view without_final_white(std::string_view name) {
  // Names are padded with blanks: drop them eight at a time first.
  constexpr std::string_view kBlanks = "        ";
  while (name.size() >= kBlanks.size() && name.substr(name.size() - kBlanks.size()) == kBlanks)
    name.remove_suffix(kBlanks.size());
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  return name;
}

bool entry_number_valid(int name_inx) {
  return name_inx >= 0 && name_inx < kMaxEntries;
}

// A number of the line's 3 columns from col, as find_parameter reads it.
int field(const char* line, std::size_t len, int col) {
  return find_parameter(line, len, col, 3);
}

constexpr std::size_t kNameCellWidth = 21;

// The name of team tm_inx; empty for -1 (no pick) and any other index
// outside the team table.
std::string_view team_view(const char (*team)[kTeamNameSize], int tm_inx) {
  if (tm_inx < 0 || tm_inx >= kTeams) return {};
  return {team[tm_inx], strnlen(team[tm_inx], kTeamNameSize)};
}

}  // namespace

std::size_t build_contestant_line(const TStandingsMarks& marks, int place, const char* current_str,
                                  std::size_t len, char* out, std::size_t size) {
  // A line read from the file has its line feed, if any, at its end.
  const std::size_t text_len = len > 0 && current_str[len - 1] == '\n' ? len - 1 : len;
  TLineBuilder line(out, size);
  line.Number(place, 3);
  line.Pad(1);

  // Name: "LAST, FIRST", cut or padded to 21 characters (a letter such as
  // "ñ" takes two bytes of the file's columns but one column of the page).
  const std::string_view last = without_final_white(columns(current_str, text_len, 0, 20));
  const std::string_view first = without_final_white(columns(current_str, text_len, 21, 20));
  std::string name;
  name.append(last).append(", ").append(first);
  line.Cell(name, kNameCellWidth);

  // Round scores and total as they stand in the standings line: from the
  // blank before the first round to the total's end.
  const TStandingsLayout& layout = marks.layout;
  const auto width = static_cast<std::size_t>(layout.total_width);
  const std::size_t rounds_start = kColFileName + kFileNameWidth;
  const std::size_t total_end = static_cast<std::size_t>(layout.total_column()) + width;
  const std::string_view rounds =
      columns(current_str, text_len, rounds_start, total_end - rounds_start);
  line.Put(rounds.data(), rounds.size());

  const int name_inx = field(current_str, len, 50);
  const int total_sc = find_parameter(current_str, len, layout.total_column(), layout.total_width);
  const int poss_sc =
      find_parameter(current_str, len, layout.remaining_column(), layout.total_width);
  const int final_inx = field(current_str, len, layout.finalist_column());
  const int rup_inx = field(current_str, len, layout.finalist_column() + 3);

  // Remaining points ("   %3d    "), marked when the contestant can no longer
  // win the pool.
  const std::size_t remain_start = line.Length();
  line.Pad(3);
  line.Number(poss_sc, width);
  line.Pad(4);
  const bool wins_no_outcome = entry_number_valid(name_inx) && marks.winner_list[name_inx] == 0;
  if (me_mark(total_sc, poss_sc, marks.max_score, wins_no_outcome)) {
    line.Set(remain_start + 4 + width, 'M');
    line.Set(remain_start + 5 + width, 'E');
  }

  if (marks.team_chars > kTeamCellChars) {
    const std::size_t width =
        static_cast<std::size_t>(std::min(marks.team_chars, kTeamNameSize - 1));
    line.Cell(team_view(marks.team, final_inx), width);
    line.Pad(1);
    line.Cell(team_view(marks.team, rup_inx), width);
    return line.Finish();
  }
  char team_name[kTeamCellSize];
  team_cell(marks.team, final_inx, team_name);
  line.Put(team_name, std::strlen(team_name));
  line.Pad(1);
  team_cell(marks.team, rup_inx, team_name);
  line.Put(team_name, std::strlen(team_name));
  return line.Finish();
}

std::string standings_header(const TStandingsLayout& layout, int team_chars) {
  // Each label begins where its field does on the contestant's line.
  std::string out = "PL  Name";
  out.resize(3 + 1 + kNameCellWidth, ' ');
  for (int r = 0; r < kRounds; ++r) {
    const std::string label = "R" + std::to_string(r + 1);
    out.append(1 + static_cast<std::size_t>(layout.round_width[r]) - label.size(), ' ');
    out += label;
  }
  const auto width = static_cast<std::size_t>(layout.total_width);
  std::string total = " Total";
  total.resize(1 + width + 3, ' ');
  std::string remaining = "Rmng";
  remaining.resize(width + 4, ' ');
  out += total + remaining;
  // The finalist's cell as wide as its names where the page has room.
  const std::size_t team_width = static_cast<std::size_t>(
      std::clamp(team_chars, static_cast<int>(kTeamCellChars), kTeamNameSize - 1));
  std::string final_cell = "Final";
  final_cell.resize(team_width + 1, ' ');
  return out + final_cell + "Rnr Up";
}

void team_cell(const char (*team)[kTeamNameSize], int tm_inx, char* out_str) {
  const std::string_view name = team_view(team, tm_inx);
  const std::size_t len = utf8_prefix(name, kTeamCellChars);
  if (len > 0) std::memcpy(out_str, name.data(), len);  // no pick: no data to copy
  const std::size_t pad = kTeamCellChars - utf8_chars(name.substr(0, len));
  std::memset(out_str + len, ' ', pad);
  out_str[len + pad] = '\0';
}
