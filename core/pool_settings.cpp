/*
 * Reads, checks and rewrites a pool's settings file, a text of "key = value" lines with "#"
 * comments. Reading splits the text into lines, takes each apart with parse_line and hands the
 * rule keys to set_rule; the first bad line discards the whole result and comes back as a message.
 * Writing goes through write_setting_lines, which replaces just the lines of the keys it is given,
 * so saving the regions and saving the rules leave each other's lines alone.
 */
#include "core/pool_settings.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "core/file_names.h"
#include "core/message.h"
#include "core/messages.h"
#include "sys/directory.h"
#include "sys/file_input.h"
#include "sys/file_output.h"

namespace {

constexpr char kRegionsKey[] = "regions";
// A settings file is a few lines; anything past this is not one.
constexpr std::size_t kSettingsReadLimit = 1 << 20;

std::string settings_path(const std::string& folder) {
  // An empty folder becomes ".", as a bare "/" in front would name the root directory.
  return (folder.empty() ? std::string(".") : folder) + "/" + pool_settings_file_name;
}

// The key of a settings line ("" for a blank line, a comment or a line
// without "="), and its value with the comment left out; other is the text
// of a line that is none of these.
struct TSettingLine {
  std::string key;
  std::string value;
  std::string other;
};

TSettingLine parse_line(std::string_view line) {
  const std::size_t hash = line.find('#');
  // The comment goes before "=" is looked for, so "# fee = 10" yields no key, and "fee = 10 #
  // each" yields the value "10".
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {"", "", trimmed_setting(line)};
  TSettingLine s{trimmed_setting(line.substr(0, eq)), trimmed_setting(line.substr(eq + 1)), ""};
  // A line such as "= 5" has no key; kept in other, it is reported instead of passing for a blank
  // line.
  if (s.key.empty()) s.other = trimmed_setting(line);
  return s;
}

// The lines of text, each with its line end (LF, CR LF or CR).
std::vector<std::string_view> split_lines(std::string_view text) {
  // The pieces are views into text, which must outlive them.
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    // CR LF is taken as one line end; counted as two, it would throw off the line numbers in
    // messages.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out.push_back(text.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

std::string_view without_line_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// The four names of a regions value; missing ones blank.
std::vector<std::string> regions_value(std::string_view value) {
  std::vector<std::string> regions(kRegions);
  std::size_t pos = 0;
  // Names past the fourth are dropped. A value without further commas moves pos past its end,
  // which stops the loop and leaves the rest blank.
  for (int r = 0; r < kRegions && pos <= value.size(); ++r) {
    std::size_t comma = value.find(',', pos);
    if (comma == std::string_view::npos) comma = value.size();
    regions[r] = trimmed_setting(value.substr(pos, comma - pos));
    pos = comma + 1;
  }
  return regions;
}

std::string regions_line(const std::vector<std::string>& regions) {
  std::string out = std::string(kRegionsKey) + " =";
  for (int r = 0; r < kRegions; ++r) {
    const std::string name =
        r < static_cast<int>(regions.size()) ? trimmed_setting(regions[r]) : std::string();
    // Blank names keep their commas so that the later ones keep their places: "East" alone is
    // written as "regions = East, , ,".
    out += r == 0 ? " " : ", ";
    out += name;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A text with one "%s" filled in, bounded.
std::string fill(const char* format, const std::string& value) {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, value.c_str());
  return text;
}

// The comma-separated parts of value, each trimmed.
std::vector<std::string> comma_parts(std::string_view value) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (true) {
    std::size_t comma = value.find(',', pos);
    if (comma == std::string_view::npos) comma = value.size();
    // An empty part is kept, so "1,,2" has three parts and an empty value has one; the parsers
    // below then refuse it.
    parts.push_back(trimmed_setting(value.substr(pos, comma - pos)));
    if (comma == value.size()) break;
    pos = comma + 1;
  }
  return parts;
}

bool parse_points(std::string_view value, std::array<int, kRounds>& out) {
  const std::vector<std::string> parts = comma_parts(value);
  if (parts.size() != kRounds) return false;
  std::array<int, kRounds> points{};
  for (int r = 0; r < kRounds; ++r) {
    const std::string& p = parts[static_cast<std::size_t>(r)];
    // Four digits at most keep v at 9999 or less, so it cannot overflow before the range check.
    if (p.empty() || p.size() > 4) return false;
    int v = 0;
    for (const char c : p) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    if (v > kMaxRoundPoints) return false;
    points[static_cast<std::size_t>(r)] = v;
  }
  // Copied only once all the rounds are good, so a refused value leaves out as it was.
  out = points;
  return true;
}

bool parse_payouts(std::string_view value, std::vector<int>& out) {
  const std::vector<std::string> parts = comma_parts(value);
  if (parts.size() > kMaxPayoutPlaces) return false;
  std::vector<int> payouts;
  std::int64_t sum = 0;
  for (const std::string& p : parts) {
    std::int64_t v = 0;
    if (!parse_hundredths(p, 10000, v)) return false;
    payouts.push_back(static_cast<int>(v));
    sum += v;
  }
  // "50,30,20" gives 5000 + 3000 + 2000 = 10000; whole hundredths make the exact comparison
  // possible.
  if (sum != 10000) return false;
  out = payouts;
  return true;
}

bool currency_ok(std::string_view value) {
  if (value.size() >= kCurrencySize) return false;
  for (const char c : value) {
    // Where char is signed, the bytes of a UTF-8 sign such as the euro's are negative and would
    // count as control characters without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

using TKeyLines = std::vector<std::pair<std::string, std::string>>;

// Pairs each key with its full line. The order here is the order in a new file, and the keys must
// be those set_rule knows.
TKeyLines rules_lines(const TPoolRules& rules) {
  return {{"points", "points = " + points_value(rules)},
          {"bonus", std::string("bonus = ") + bonus_name(rules.bonus)},
          {"tie-breaker", std::string("tie-breaker = ") + tie_breaker_name(rules.tie_breaker)},
          {"fee", "fee = " + format_hundredths(rules.fee_cents)},
          {"payouts", "payouts = " + payouts_value(rules)},
          {"currency", "currency = " + rules.currency}};
}

// Puts the line of each key into folder's settings file: in place of the
// key's first line (its later ones dropped), or added at the end; every
// other line kept as it was. Without a file, one is made only when make.
bool write_setting_lines(const std::string& folder, const TKeyLines& lines, bool make) {
  const std::string path = settings_path(folder);
  std::string old;
  const bool exists = name_exists(path.c_str());
  // Only a file read whole is written again, never a part of it.
  if (exists && read_file(path.c_str(), old, kSettingsReadLimit).status != TReadStatus::Whole)
    return false;
  // Nothing to write counts as success.
  if (!exists && !make) return true;

  std::string text;
  std::vector<bool> placed(lines.size(), false);
  for (std::string_view line : split_lines(old)) {
    const std::string key = parse_line(without_line_end(line)).key;
    std::size_t k = 0;
    while (k < lines.size() && lines[k].first != key) ++k;
    // Comments, blank lines, malformed lines and keys not being set are copied byte for byte, line
    // end included.
    if (key.empty() || k == lines.size()) {
      text += line;
      continue;
    }
    if (placed[k]) continue;
    placed[k] = true;
    // The whole line is replaced, so a comment behind the old value goes with it.
    text += lines[k].second;
    const std::string_view body = without_line_end(line);
    // The line keeps its own line end, so a file with CR LF stays that way there; a last line
    // without one gets LF.
    text += line.size() > body.size() ? line.substr(body.size()) : std::string_view("\n");
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (placed[k]) continue;
    // An unfinished last line is closed first, or the new key would run on into it.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += '\n';
    text += lines[k].second + "\n";
  }
  // The text is complete before replace_file is called, so an earlier return leaves the file
  // untouched.
  return replace_file(path.c_str(), [&](TOutputFile& out) { return out.write(text); }) ==
         TReplaceResult::Ok;
}

}  // namespace

std::string trimmed_setting(std::string_view name) {
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  return std::string(name);
}

std::vector<std::string> read_pool_regions(const std::string& folder) {
  std::vector<std::string> regions(kRegions);
  std::string text;
  // A failed read gives blank names and no message, unlike read_pool_settings.
  if (!read_file(settings_path(folder).c_str(), text, kSettingsReadLimit)) return regions;
  for (std::string_view line : split_lines(text)) {
    const TSettingLine s = parse_line(without_line_end(line));
    // The last regions line wins; bad lines elsewhere in the file do not matter here.
    if (s.key == kRegionsKey) regions = regions_value(s.value);
  }
  return regions;
}

bool write_pool_regions(const std::string& folder, const std::vector<std::string>& regions) {
  bool any = false;
  for (const std::string& r : regions) any = any || !trimmed_setting(r).empty();
  // With every name blank no file is made, but an existing one still gets its regions line
  // blanked.
  return write_setting_lines(folder, {{kRegionsKey, regions_line(regions)}}, any);
}

TPoolSettingsRead parse_pool_settings(std::string_view text) {
  return parse_pool_settings(text, pool_settings_file_name);
}

TPoolSettingsRead parse_pool_settings(std::string_view text, const char* file_name) {
  TPoolSettingsRead read;
  TPoolSettings& settings = read.settings;
  TPoolRules& rules = settings.rules;
  int number = 0;
  for (std::string_view line : split_lines(text)) {
    // Comments and blank lines count too, so the number is the one an editor shows, starting from
    // 1.
    ++number;
    const TSettingLine s = parse_line(without_line_end(line));
    std::string problem;
    if (s.key.empty()) {
      if (!s.other.empty()) problem = fill(kMsgSettingsNoKey, s.other);
    } else if (s.key == kRegionsKey) {
      settings.regions = regions_value(s.value);
    } else if (s.key == "name") {
      settings.name = s.value;
    } else {
      // The regions and the name are taken above because set_rule knows only the rules and would
      // call them unknown keys.
      problem = set_rule(rules, s.key, s.value);
    }
    if (!problem.empty()) {
      char message[kMessageSize];
      std::snprintf(message, sizeof message, kMsgSettingsLine, file_name, number, problem.c_str());
      // Fresh settings go back with the message, so rules from the good lines before the bad one
      // are not half applied.
      return {TPoolSettings{}, message};
    }
  }
  return read;
}

// Returns an empty string on success, else the problem without file or line. Each parser writes
// its result only when it succeeds, so a refused value leaves rules unchanged.
std::string set_rule(TPoolRules& rules, std::string_view key, std::string_view value) {
  const std::string v(value);
  if (key == "points") {
    if (!parse_points(value, rules.points)) return fill(kMsgSettingsPoints, v);
  } else if (key == "bonus") {
    if (!parse_bonus(value, rules.bonus)) return fill(kMsgSettingsBonus, v);
  } else if (key == "tie-breaker") {
    if (!parse_tie_breaker(value, rules.tie_breaker)) return fill(kMsgSettingsTieBreaker, v);
  } else if (key == "fee") {
    if (!parse_hundredths(value, kMaxFeeCents, rules.fee_cents)) return fill(kMsgSettingsFee, v);
  } else if (key == "payouts") {
    if (!parse_payouts(value, rules.payouts)) return fill(kMsgSettingsPayouts, v);
  } else if (key == "currency") {
    if (!currency_ok(value)) return fill(kMsgSettingsCurrency, v);
    rules.currency = v;
  } else {
    return fill(kMsgSettingsUnknownKey, std::string(key));
  }
  return "";
}

TPoolSettingsRead read_pool_settings(const std::string& folder) {
  const std::string path = settings_path(folder);
  // A folder without the file is no error: the rules stay at their defaults and no message is
  // made.
  if (!name_exists(path.c_str())) return {};
  std::string text;
  if (read_file(path.c_str(), text, kSettingsReadLimit).status != TReadStatus::Whole)
    return {TPoolSettings{}, fill(kMsgSettingsRead, path)};
  return parse_pool_settings(text);
}

std::string pool_rules_lines(const TPoolRules& rules) {
  std::string out;
  // The same lines write_pool_rules saves, with rules at their defaults written out as well.
  for (const auto& [key, line] : rules_lines(rules)) out += line + "\n";
  return out;
}

bool write_pool_rules(const std::string& folder, const TPoolRules& rules) {
  return write_setting_lines(folder, rules_lines(rules), true);
}

std::string region_name_problem(int region, std::string_view name) {
  // Checked as it would be written: a tab at either end is trimmed away, while one inside the name
  // is refused with code 9.
  const std::string shown = trimmed_setting(name);
  for (const char c : shown) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      char text[160];
      std::snprintf(text, sizeof text, kMsgRegionControl, region, int{u});
      return text;
    }
  }
  // Read back, "North, East" would become two regions and push the later names along.
  if (shown.find(',') != std::string::npos)
    return make_message("", TMessageIcon::Exclamation, kMsgRegionComma, shown.c_str()).text;
  if (shown.find('#') != std::string::npos)
    return make_message("", TMessageIcon::Exclamation, kMsgRegionHash, shown.c_str()).text;
  return "";
}
