// The setup file: the 64 team names, one a line, in bracket order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "core/message.h"

// What a setup file holds besides 64 team names, each a likely slip that
// moves teams off their lines: blank lines among the 64 (teams without a
// name) and lines after the 64th (not read).
struct TSetupNotes {
  std::vector<int> blank_lines;  // line numbers, from 1
  int extra_lines = 0;           // counted up to kSetupExtraLimit
  bool more = false;             // the file holds more than was read
};
constexpr int kSetupExtraLimit = 10000;

// One read of a setup line takes at most 29 characters.
constexpr std::size_t kSetupLineLimit = 30;
// The most a setup file is read of: a byte-order mark, then the 64 names and
// the lines after them that are counted, each a line of the read limit with
// a carriage return (twice as many bytes in UTF-16). A file holds no more
// than this unless something is wrong with it.
constexpr std::size_t kSetupTextLimit = 3 + (kTeams + kSetupExtraLimit) * (kSetupLineLimit + 1);

// Reads the team names of the setup file name into team, each line whole and
// cut to 19 characters (a long name cannot shift the teams after it), from
// no more of the file than kSetupTextLimit allows (a file that goes on past
// it is read as if it ended there, and notes say so).
// Returns the number of names read, up to 64, or -1 when the file cannot be
// opened. team[count] is left empty when the file ends early. A blank line
// is read as a team without a name, as before; notes, when given, tell of
// such lines.
int read_setup_file(const char* name, char team[][kTeamNameSize], TSetupNotes* notes = nullptr);

// The warning "Setup File Warning" that names the blank lines and counts the
// lines beyond the 64th; nullopt when the notes hold neither.
std::optional<TMessage> setup_warning(const TSetupNotes& notes);

// The team names of folder's setup file ("" for the current directory) as a
// program reads them on starting in a pool: its bytes first (at most limit of
// them into bytes, when given), then the names. The messages to show, in
// order: that the file cannot be opened, that it holds too few teams, and the
// setup warning.
std::vector<TMessage> read_pool_setup(const std::string& folder, char team[][kTeamNameSize],
                                      std::string* bytes = nullptr, std::size_t limit = 0);
