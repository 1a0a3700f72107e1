// The files of a pool folder that the window watches for rewrites in place,
// beside the files added, removed and renamed: the entries and the key.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> kWatchedPoolFiles = {"*.QVR", "*.qvr"};
