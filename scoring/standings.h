// Ranking the standings lines of "SCORE.TXT" for the printed standings pages:
// total descending, then the 45-character ranking key (both names and the
// sequence number) ascending by character code.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

constexpr int kStandingsLineLimit = 200;  // read limit of standings lines
constexpr int kRankingKeyLength = 45;     // columns 0-44: names and sequence number
constexpr int kLinesPerPage = 50;         // contestants on one standings page

// The header line of a standings page; its labels begin at the columns of the
// contestant line's fields.
inline constexpr char kStandingsHeader[] =
    "PL  Name                  R1 R2 R3 R4 R5 R6 Total Rmng   Final      Rnr Up";
// Contestant lines are drawn in character cells of this size, in logical
// units: 78 characters from x = 10 fit the 640-unit page width, and a line
// fits its 14-unit row.
constexpr int kStandingsCellWidth = 8;
constexpr int kStandingsCellHeight = 14;
constexpr int kStandingsLeft = 10;
constexpr int kStandingsRowHeight = 14;

// One pass of the ranking by rescanning: offers the standings line r_s as the
// best candidate of the current pass. Returns 1 when it became the candidate
// (current_max_score, current_name and current_str then hold its total, key
// and line), else 0 and nothing changes. prev_max_score and prev_name are the
// total and key of the contestant chosen by the previous pass (999 and "" before
// the first). current_name holds at least kRankingKeyLength + 1 bytes,
// current_str at least str_size bytes.
int get_next_contstnt(int prev_max_score, int& current_max_score, const char* prev_name,
                      char* current_name, const char* r_s, char* current_str,
                      std::size_t str_size = kStandingsLineLimit);

// The total of a standings line as the ranking reads it: the number that begins
// at column 76 ("%d", leading blanks skipped); 0 when the line ends before
// column 76 or holds no number there.
int standings_total(const char* r_s);
int standings_total(const char* r_s, std::size_t len);

// The number in the 3 columns of a standings line (len characters) that begin
// at col, exactly as find_parameter(line, col, 3) reads it (leading white
// space, a sign, digits; 0 without a number), without copying the field.
inline int standings_field(const char* line, std::size_t len, std::size_t col) {
  if (col >= len) return 0;
  const char* p = line + col;
  const char* end = p + std::min<std::size_t>(3, len - col);
  auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  while (p < end && is_space(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p >= end || !is_digit(*p)) return 0;
  int v = 0;
  while (p < end && is_digit(*p)) v = v * 10 + (*p++ - '0');
  return negative ? -v : v;
}

// Reads the next standings line as the ranking does (at most
// kStandingsLineLimit - 1 characters, the line feed kept). False at the end.
bool read_standings_line(std::FILE* fh, char* buf);

// Splits the contents of a standings file into the lines read_standings_line
// gives one after the other, calling line(text, length) for each: at most
// kStandingsLineLimit - 1 characters up to and with a line feed, a carriage
// return before the line feed dropped, a zero byte ending the line's text.
template <class LineFn>
void for_each_standings_line(std::string_view data, LineFn&& line);

class TMyWindow;

// The 78-character line of the standings page for the contestant of the
// standings line line (len characters, as read) at place: place, name, round
// scores and total, remaining points with the "ME" marker, finalist and
// runner-up. Written into out (size bytes, cut to fit); returns its length.
std::size_t build_contestant_line(TMyWindow& w, int place, const char* line, std::size_t len,
                                  char* out, std::size_t size);

// A contestant in ranking order, with the place it is drawn with.
struct TRankedLine {
  int place = 0;
  std::string line;  // the whole standings line as read, line feed included
  bool operator==(const TRankedLine&) const = default;
};

// The ranking by rescanning, pass by pass with get_next_contstnt: the
// contestants at ranking positions first to last - 1 (from 0) with their
// places, reading fh from its start once per position up to last.
std::vector<TRankedLine> rank_by_rescanning(std::FILE* fh, int first, int last);

// A contestant of the in-memory ranking: its place and its whole line as read,
// a line feed only at its end (terminated; nullptr past the end of the
// ranking).
struct TRankedView {
  int place = 0;
  const char* line = nullptr;
  std::size_t length = 0;
};

// The same ranking worked out once from the lines in memory: same order, same
// places, same choice among lines with equal totals and keys.
class TStandingsRanking {
 public:
  // Reads and ranks the standings file; false (and an empty ranking) when it
  // cannot be opened.
  bool Load(const char* file_name);
  bool Loaded() const { return loaded_; }
  // The contestant at ranking position pos (from 0).
  TRankedView At(int pos) const;
  // Number of positions before the end; -1 when the ranking never ends (a line
  // with an empty ranking key is chosen again and again by the passes).
  int Count() const;

 private:
  void Clear();
  void Add(const char* line, std::size_t length);
  void Order();

  struct TLineRef {
    std::size_t offset;  // into text_
    std::size_t length;
    int total;
  };
  struct TPlaced {
    int place;
    std::size_t line;  // index into lines_
  };
  std::string text_;  // every line read, each followed by a zero byte
  std::vector<TLineRef> lines_;
  std::vector<TPlaced> ranked_;
  bool repeatsLast_ = false;
  bool loaded_ = false;
};

// While a print job of the standings runs, every standings page is drawn from
// one reading of the standings file, taken when the first page is drawn.
class TStandingsJob {
 public:
  TStandingsJob();
  ~TStandingsJob();
  TStandingsJob(const TStandingsJob&) = delete;
  TStandingsJob& operator=(const TStandingsJob&) = delete;

  // The ranking of the running job, loaded from file_name on first use; nullptr
  // when no job runs.
  static const TStandingsRanking* Current(const char* file_name);

 private:
  TStandingsRanking ranking_;
  bool read_ = false;
  TStandingsJob* outer_;
};

template <class LineFn>
void for_each_standings_line(std::string_view data, LineFn&& line) {
  constexpr std::size_t kMaxChars = kStandingsLineLimit - 1;
  char buf[kStandingsLineLimit];
  std::size_t pos = 0;
  while (pos < data.size()) {
    // What one read takes: up to and with the line feed, at most kMaxChars.
    const std::size_t limit = std::min(data.size(), pos + kMaxChars);
    const std::size_t feed = data.find('\n', pos);
    const std::size_t end = feed < limit ? feed + 1 : limit;
    const std::string_view chunk = data.substr(pos, end - pos);
    pos = end;
    const std::size_t zero = chunk.find('\0');
    std::size_t len = zero == std::string_view::npos ? chunk.size() : zero;
    std::copy_n(chunk.data(), len, buf);
    buf[len] = '\0';
    if (len >= 2 && buf[len - 2] == '\r' && buf[len - 1] == '\n') {
      buf[len - 2] = '\n';
      buf[--len] = '\0';
    } else if (len >= 1 && buf[len - 1] == '\r' && pos < data.size() && data[pos] == '\n') {
      // The line feed of this CR LF did not fit: it is taken now.
      buf[len - 1] = '\n';
      ++pos;
    }
    line(static_cast<const char*>(buf), len);
  }
}
