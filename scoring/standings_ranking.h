// Ranking the standings lines of "SCORE.TXT" for the printed standings pages:
// total descending, then the 45-character ranking key (both names and the
// sequence number) ascending by character code.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/standings_line.h"

constexpr int kStandingsLineLimit = 200;  // read limit of standings lines
constexpr int kRankingKeyLength = 45;     // columns 0-44: names and sequence number
// The most of a standings file that is read: a line for each of at most 1000
// entries, each well under 1 KiB. A longer file is no standings of a pool.
constexpr std::size_t kStandingsFileLimit = 1000 * 1024;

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
int standings_total(const char* r_s, std::size_t len, std::size_t column = 76);

// A contestant of the ranking: its place and its whole line as read, a line
// feed only at its end (terminated; nullptr past the end of the ranking).
struct TRankedView {
  int place = 0;
  const char* line = nullptr;
  std::size_t length = 0;
};

// The tie ranks of a pool's entries under its tie-breaker (tie_rank), by the
// entry's file name as its standings line names it (the file-name column
// without its trailing blanks). Empty: no tie-breaker counts.
using TTieRanks = std::map<std::string, int, std::less<>>;

// The ranking that passes of get_next_contstnt over the file give, worked out
// once from the lines in memory: same order, same places, same choice among
// lines with equal totals and keys. With tie ranks, lines of equal totals are
// ranked by them first (a line whose file has none after every one that
// has), and share a place only when their tie ranks are equal too.
class TStandingsRanking {
 public:
  // Reads and ranks the standings file; false (and an empty ranking) when it
  // cannot be opened or holds more than kStandingsFileLimit bytes (TooLong()
  // then tells).
  bool Load(const char* file_name, const TTieRanks& ties = {}, const TStandingsLayout& layout = {});
  bool TooLong() const { return tooLong_; }
  // Ranks the contents of a standings file. A file of a wider layout (rules
  // with larger totals) has its totals where the layout puts them, and ranks
  // totals up to the layout's highest.
  void LoadText(std::string_view data, const TTieRanks& ties = {},
                const TStandingsLayout& layout = {});
  bool Loaded() const { return loaded_; }
  // The contestant at ranking position pos (from 0).
  TRankedView At(int pos) const;
  // Number of positions before the end; -1 when the ranking never ends (a line
  // with an empty ranking key is chosen again and again by the passes).
  int Count() const;

 private:
  void Clear();
  void Add(const char* line, std::size_t length, const TTieRanks& ties, std::size_t total_column);
  void Order(bool tied_by_rank, int highest);

  struct TLineRef {
    std::size_t offset;  // into text_
    std::size_t length;
    int total;
    int tie_rank;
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
  bool tooLong_ = false;
};
