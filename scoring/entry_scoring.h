// Scoring one bracket against a result key, and the fixed-width standings
// line of "SCORE.TXT" and "POC_TMP.TXT" in which its scores are written.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ui/my_window.h"

constexpr int kListLineLimit = 200;  // read limit of list and standings lines

// Columns of a standings line that later steps read back (3 characters each).
constexpr int kColFirstName = 21;
constexpr int kColFileName = 45;     // the entry file name, 12 characters
constexpr int kColEntryNumber = 50;  // its three digits
constexpr int kColTotal = 76;
constexpr int kColRemaining = 80;
constexpr int kFileNameWidth = 12;
constexpr int kNameWidth = 20;

// What one scored bracket earns.
struct TEntryScore {
  int round[kRounds] = {};  // points won in rounds 1 to 6
  int total = 0;
  int remaining = 0;    // points still to be won
  int final_pick = -1;  // the team picked as champion
  int runup_pick = -1;  // the other finalist picked
};

// Scores picks against rslt_key. The picks are changed on the way: a wrong
// pick or no pick in a decided game becomes -1, and so does every later pick
// of a team that can no longer get there.
TEntryScore score_picks(int16 picks[][kSlots], const int16 rslt_key[][kSlots]);
// The finalist and runner-up as picked, before scoring changes any pick.
void take_finalists(const int16 picks[][kSlots], TEntryScore& s);
// Scores rounds first to last - 1 (indexes) of picks whose earlier rounds are
// scored already. Round by round gives the same as score_picks: a round's
// points, erasures and remaining points depend only on that round and the
// rounds before it.
void score_rounds(int16 picks[][kSlots], const int16 rslt_key[][kSlots], int first, int last,
                  TEntryScore& s);

// The identification fields of a standings line: the last name padded to 20
// characters, a blank, the first name padded to 20.
std::string standings_names(const char* last_name, const char* first_name);
// The file-name field: the name left-justified in 12 characters, and a blank.
std::string standings_file_field(const char* file_name);
// Appends a whole standings line, line end included.
void append_standings_line(std::string& out, const std::string& names, int cntr,
                           const std::string& file_field, const TEntryScore& score);

struct TCachedEntry;

// One standings line of a scoring pass, kept in memory by a scoring run.
struct TPassLine {
  const TCachedEntry* entry;
  int cntr;
  TEntryScore score;
};

// The lines of one scoring pass, in the order written.
struct TPassOutput {
  // With top_only, lines whose total column cannot be the pass's best are
  // left out: the lines kept are then enough to find the best total's lines.
  bool top_only = false;
  std::vector<TPassLine> lines;
};

// The text of a kept line, line end included.
std::string standings_line(const TPassLine& line);
// The kept line as a reader of the file gets it: without its line end, cut
// to size - 1 characters.
void standings_line_as_read(const TPassLine& line, char* buf, std::size_t size);
// A number of a kept line as find_parameter reads it from the line's text
// (3 characters from column).
int standings_field(const TPassLine& line, int column);

// The scoring pass behind compute_results. out_fh may be null when only the
// kept lines are wanted; kept, when given, receives the lines of the pass
// (a scoring run's cache must be active).
int score_list(TMyWindow& w, const char* file_list_name, const int16 rslt_key[][kSlots],
               std::FILE* out_fh, TPassOutput* kept);
