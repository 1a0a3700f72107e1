// The pool's settings file POOL.QVS in the pool folder: plain text, one
// "key = value" a line, "#" beginning a comment, blank lines ignored, keys in
// any order:
//   name = Office Pool 2027
//   regions = South, East, West, Midwest
//   points = 1,2,4,8,16,32
//   bonus = none
//   tie-breaker = none
//   fee = 10
//   payouts = 50,30,20
//   currency = $
// A key that is not given has its default. A write changes the lines of the
// keys it writes; every other line stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pool_rules.h"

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

// Everything the settings file holds.
struct TPoolSettings {
  std::string name;
  std::vector<std::string> regions = std::vector<std::string>(kRegions);
  TPoolRules rules;
};
// The settings read, or the message naming the first line that cannot be
// taken (then settings holds the defaults, to be used for nothing).
struct TPoolSettingsRead {
  TPoolSettings settings;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads the contents of a settings file: every line must be blank, a
// comment or a known key with a good value. The last line of a key counts.
TPoolSettingsRead parse_pool_settings(std::string_view text);
// The same for a file of settings named file_name in its messages ("rules.txt
// line 3: unknown bonus "sead"").
TPoolSettingsRead parse_pool_settings(std::string_view text, const char* file_name);
// The settings of the pool in folder; no file gives the defaults.
TPoolSettingsRead read_pool_settings(const std::string& folder);

// Takes value for one of the rules' keys (points, bonus, tie-breaker, fee,
// payouts, currency) into rules: "" when taken, else what keeps it out
// ("unknown bonus "sead""), and rules stays as it was.
std::string set_rule(TPoolRules& rules, std::string_view key, std::string_view value);
// The lines of the rules' keys, as a write puts them.
std::string pool_rules_lines(const TPoolRules& rules);
// Puts rules into folder's POOL.QVS: each key's first line replaced (later
// ones dropped) or added, the other lines kept. False when the file cannot
// be read or written whole (it then stays as it was).
bool write_pool_rules(const std::string& folder, const TPoolRules& rules);

// name without the blanks and tabs at its ends.
std::string trimmed_setting(std::string_view name);
