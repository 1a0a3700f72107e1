// The pool's settings file POOL.QVS in the pool folder: plain text, one
// "key = value" a line, "#" beginning a comment, blank lines ignored, keys in
// any order. Here: the names of the four regions,
//   regions = South, East, West, Midwest
// A write changes that line only; every other line stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kRegions = 4;

// The region names of the pool in folder: four, blank where none is set (no
// file, no "regions" line, fewer names). The last "regions" line counts.
std::vector<std::string> read_pool_regions(const std::string& folder);

// Puts regions (four names, each passing region_name_problem) into folder's
// POOL.QVS: the first "regions" line replaced (later ones dropped), or one
// added; a file is made only when a name is set. False when the file cannot
// be read or written whole (it then stays as it was).
bool write_pool_regions(const std::string& folder, const std::vector<std::string>& regions);

// What keeps name from being the name of region (1..4), trimmed of blanks,
// in the file: a comma (the names are separated by commas), a "#" (a
// comment begins there) or a control character. Empty when it will do.
std::string region_name_problem(int region, std::string_view name);

// name without the blanks and tabs at its ends.
std::string trimmed_setting(std::string_view name);
