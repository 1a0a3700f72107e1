// The 64 teams of a new pool from a list an operator pastes or types: one
// name a line in bracket order, or "name,seed" lines in any order. The
// setup file lists the teams in bracket order: four regions of 16 (the first
// two make the left half, which meets the right half in the final), each
// region in the standard order of seeds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bracket.h"
#include "core/message.h"

// The teams in bracket order, or the first thing wrong with the list (a blank,
// a name too long, a duplicate, a missing or repeated seed, too few or too
// many names). Lines are trimmed; blank lines at the end do not count. In a
// "name,seed" list the first team of each seed goes to the first region, the
// second to the second, and so on.
struct TTeamList {
  std::vector<std::string> teams;  // 64 on success
  std::vector<TMessage> errors;    // empty on success
  bool ok() const { return errors.empty(); }
};
TTeamList parse_team_list(std::string_view text);

// Checks teams in bracket order (64, none blank, too long or twice).
std::vector<TMessage> check_teams(const std::vector<std::string>& teams);

// The setup file's contents for teams in bracket order.
std::string format_setup_file(const std::vector<std::string>& teams);
