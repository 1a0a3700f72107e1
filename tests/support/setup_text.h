// The setup file most pools of the tests and fuzz targets use.
#pragma once

#include <string>

// A setup file of 64 names "Team00" ... "Team63".
std::string standard_setup();
// The lines "Team0" ... of n teams, each ended by eol.
std::string numbered_team_lines(int n, const char* eol = "\n");
// A setup file of 64 real-world team names of up to 19 characters, the
// longest a setup line holds.
std::string long_names_setup();
