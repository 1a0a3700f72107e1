// The names of the tournament's six rounds, from the first round's 64 teams
// to the final: the bracket's column headings and the rounds the chances
// name.
#pragma once

#include "core/bracket.h"

inline constexpr const char* kRoundNames[kRounds] = {
    "Round of 64", "Round of 32", "Round of 16", "Quarterfinals", "Semifinals", "Championship"};
