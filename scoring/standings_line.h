// The fixed-width standings line of "SCORE.TXT" and "POC_TMP.TXT": both
// names, the sequence number, the entry file, the points of each round, the
// total, the points remaining, and the picked finalist and runner-up.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/pool_rules.h"
#include "scoring/entry_score.h"

constexpr int kListLineLimit = 200;  // read limit of list and standings lines
// The most of a list file that is read: a line for each of at most 1000
// entries, each well under 1 KiB. A longer list is no list of a pool.
constexpr std::size_t kListFileLimit = 1000 * 1024;

// Columns of a standings line that later steps read back (3 characters each),
// in the usual layout; a wider one (TStandingsLayout) moves the total and
// what follows it.
constexpr int kColFirstName = 21;
constexpr int kColFileName = 45;     // the entry file name, 12 characters
constexpr int kColEntryNumber = 50;  // its three digits
constexpr int kColTotal = 76;
constexpr int kColRemaining = 80;
constexpr int kFileNameWidth = 12;
constexpr int kNameWidth = 20;

// The widths of a standings line's figures. The usual layout (two
// characters a round, three for the total and the remaining points) holds
// every figure of the default rules (at most 32 a round and 192 in all);
// rules that can give more widen only the fields that cannot hold their
// figures, and the columns after them move on by as much.
struct TStandingsLayout {
  std::array<int, kRounds> round_width = {2, 2, 2, 2, 2, 2};
  int total_width = 3;  // the total's and the remaining points' fields
  // Where the total begins (kColTotal in the usual layout), the remaining
  // points (kColRemaining), and the blank before the picked finalist.
  int total_column() const {
    int column = kColFileName + kFileNameWidth + 1;
    for (const int w : round_width) column += w + 1;
    return column;
  }
  int remaining_column() const { return total_column() + total_width + 1; }
  int finalist_column() const { return remaining_column() + total_width; }
  // The largest total the fields hold (999 in the usual layout).
  int highest_total() const;
  bool operator==(const TStandingsLayout&) const = default;
};
// The best total a standings file takes: the run's best total is a 16-bit
// figure.
constexpr int kMaxStandingsTotal = 32767;
// The layout whose fields hold every figure rules can give.
TStandingsLayout standings_layout(const TPoolRules& rules);
// Every figure that rules can give fits a standings line: at most
// kMaxStandingsTotal in all.
bool standings_fields_hold(const TPoolRules& rules);

// The identification fields of a standings line: the last name padded to 20
// characters, a blank, the first name padded to 20.
std::string standings_names(const char* last_name, const char* first_name);
// The file-name field: the name left-justified in 12 characters, and a blank.
std::string standings_file_field(const char* file_name);
// Appends a whole standings line, line end included.
void append_standings_line(std::string& out, const std::string& names, int cntr,
                           const std::string& file_field, const TEntryScore& score,
                           const TStandingsLayout& layout = {});
