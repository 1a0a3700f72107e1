// The setup file most pools of the tests and fuzz targets use.
#pragma once

#include <string>

// A setup file of 64 names "Team00" ... "Team63".
std::string standard_setup();
