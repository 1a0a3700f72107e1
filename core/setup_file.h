// The setup file: the 64 team names, one a line, in bracket order.
#pragma once

#include "core/bracket.h"

// Reads the team names of the setup file name into team, each line whole and
// cut to 19 characters (a long name cannot shift the teams after it).
// Returns the number of names read, up to 64, or -1 when the file cannot be
// opened. team[count] is left empty when the file ends early.
int read_setup_file(const char* name, char team[][kTeamNameSize]);
