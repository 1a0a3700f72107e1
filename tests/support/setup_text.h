// The setup file most pools of the tests and fuzz targets use.
#pragma once

#include <string>

// A setup file of 64 names "Team00" ... "Team63".
std::string standard_setup();
// A setup file of 64 real-world team names of up to 19 characters, the
// longest a setup line holds.
std::string long_names_setup();
