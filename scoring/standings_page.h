// The lines of a standings page: a header, then one line per contestant in
// ranking order, 50 to a page.
#pragma once

#include <cstddef>
#include <string>

#include "core/bracket.h"
#include "scoring/standings_line.h"

constexpr int kLinesPerPage = 50;  // contestants on one standings page

// The header line of a standings page; its labels begin at the columns of the
// contestant line's fields.
inline constexpr char kStandingsHeader[] =
    "PL  Name                  R1 R2 R3 R4 R5 R6 Total Rmng   Final      Rnr Up";
// The header line for the layout of the standings file: kStandingsHeader in
// the usual layout; a wider one moves the labels with their fields, and
// team cells of team_chars characters (kTeamCellChars, or up to 19) widen
// "Final" and "Rnr Up".
std::string standings_header(const TStandingsLayout& layout, int team_chars = 10);
// Contestant lines are drawn in character cells of this size, in logical
// units: 78 characters from x = 10 fit the 640-unit page width, and a line
// fits its 14-unit row.
constexpr int kStandingsCellWidth = 8;
constexpr int kStandingsCellHeight = 14;
constexpr int kStandingsLeft = 10;
constexpr int kStandingsRowHeight = 14;
constexpr int kStandingsLineCells = 78;

// What marks a contestant on the page, and the team names of its picks.
struct TStandingsMarks {
  const char (*team)[kTeamNameSize];
  int max_score;             // the best total of the latest run
  const int16* winner_list;  // by entry number: 0 when the entry wins no outcome
  // Under the contestants of every page when the pool's rules are not the
  // default ones: the line naming them; else empty.
  std::string rules_line = {};
  // The layout of the standings file's lines.
  TStandingsLayout layout = {};
  // The characters of the finalist's and runner-up's cells: kTeamCellChars,
  // or up to kTeamNameSize - 1 where the page has room for names in full.
  int team_chars = 10;
  // Under those, when the entries are locked: what the check against the
  // lock found (wrapped to the page's width); else empty.
  std::string lock_line = {};
};

// A team name in a cell of 10 characters: cut (never inside a character) or
// padded with blanks; blank for -1 or any index that is no team. out holds
// kTeamCellSize bytes.
constexpr int kTeamCellChars = 10;
constexpr int kTeamCellSize = 4 * kTeamCellChars + 1;
void team_cell(const char (*team)[kTeamNameSize], int tm_inx, char* out);

// The 78-character line of the standings page for the contestant of the
// standings line line (len characters, as read) at place: place, name, round
// scores and total, remaining points with the "ME" marker, finalist and
// runner-up, laid out in characters (a name's UTF-8 letters take one column
// each); with marks.team_chars above kTeamCellChars the team cells widen and
// the line with them. Written into out (size bytes, cut to fit); returns its length in
// bytes.
std::size_t build_contestant_line(const TStandingsMarks& marks, int place, const char* line,
                                  std::size_t len, char* out, std::size_t size);
