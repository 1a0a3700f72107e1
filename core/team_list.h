// The 64 teams of a new pool from a list an operator pastes, types or saves
// in a file: one name a line in bracket order, or "name,seed" lines in any
// order. The setup file lists the teams in bracket order: four regions of 16
// (the first two make the left half, which meets the right half in the
// final), each region in the standard order of seeds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bracket.h"
#include "core/message.h"

// The teams in bracket order, or what is wrong with the list (a control
// character or bytes that are no UTF-8 text, by line; a blank, a name too
// long, a duplicate, a missing or repeated seed, too few or too many names).
struct TTeamList {
  std::vector<std::string> teams;  // 64 on success
  std::vector<TMessage> errors;    // empty on success
  bool ok() const { return errors.empty(); }
};

// A list as text: UTF-8, with or without a byte-order mark, or UTF-16 with
// one; lines end in LF, CR LF or CR alone. Lines are trimmed of blanks (any
// kind of space); blank lines at the end do not count. A line is "name,seed"
// when it ends in a comma and a number; then every line must be, and the
// first team of each seed goes to the first region, the second to the
// second, and so on. A comma without a number after it is part of a name.
TTeamList parse_team_list(std::string_view text);

// The names of the teams dialog's fields, in bracket order: trimmed and
// checked as the lines of a list, never read as "name,seed".
TTeamList team_fields(const std::vector<std::string>& fields);

// Checks teams in bracket order (64, none blank, too long or twice).
std::vector<TMessage> check_teams(const std::vector<std::string>& teams);

// What two names of teams must not share: the name with its spaces of
// every kind made one plain space (none at the ends), characters that show
// nothing left out, and letters in one case.
std::string team_name_key(std::string_view name);

// The setup file's contents for teams in bracket order.
std::string format_setup_file(const std::vector<std::string>& teams);
