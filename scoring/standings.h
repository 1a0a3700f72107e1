// Ranking the standings lines of "SCORE.TXT" for the printed standings pages:
// total descending, then the 45-character ranking key (both names and the
// sequence number) ascending by character code.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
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

// Reads the next standings line as the ranking does (at most
// kStandingsLineLimit - 1 characters, the line feed kept). False at the end.
bool read_standings_line(std::FILE* fh, char* buf);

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

// The same ranking worked out once from the lines in memory: same order, same
// places, same choice among lines with equal totals and keys.
class TStandingsRanking {
 public:
  // Reads and ranks the standings file; false (and an empty ranking) when it
  // cannot be opened.
  bool Load(const char* file_name);
  // Ranks lines given as read (each with its line feed, if it had one).
  void Rank(std::vector<std::string> lines);

  bool Loaded() const { return loaded_; }
  // The contestant at ranking position pos (from 0), or nullptr past the end.
  const TRankedLine* At(int pos) const;
  // Number of positions before the end; -1 when the ranking never ends (a line
  // with an empty ranking key is chosen again and again by the passes).
  int Count() const;

 private:
  std::vector<TRankedLine> ranked_;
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
