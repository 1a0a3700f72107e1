#include "core/team_list.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "core/messages.h"
#include "core/text_encoding.h"

namespace {

// Lines with a fault of their characters reported before the list is
// refused; the rest wait until these are mended.
constexpr std::size_t kCharacterErrors = 10;

// The spaces of Unicode, the tab among them: all trimmed off a name's ends,
// and all one space when names are compared.
bool is_space(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

// Characters that show nothing: a name with one looks like the name without.
bool is_invisible(char32_t c) {
  return c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

// Control characters (line and paragraph separators among them): no part of
// a name that a bracket can show.
bool is_control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// One case for the letters that have two: Latin, Greek and Cyrillic.
char32_t lower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0x100 && c <= 0x17F) {
    const bool pair_even = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool pair_odd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (pair_even && c % 2 == 0) return c + 1;
    if (pair_odd && c % 2 == 1) return c + 1;
    if (c == 0x178) return 0xFF;
    return c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c == 0x3C2) return 0x3C3;  // the final sigma
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c == 0x1E9E) return 0xDF;
  return c;
}

TMessage error(const char* format, const std::string& arg) {
  return make_message(kCaptionTeams, TMessageIcon::Exclamation, format, arg.c_str());
}

TMessage error(const char* format, int a, int b = 0) {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, a, b);
  return {text, kCaptionTeams, TMessageIcon::Exclamation, {}};
}

// The line without the spaces at its ends, once its characters are known
// to be UTF-8 text with no control character inside the name; otherwise
// what is wrong with it (line is its number, from 1).
bool clean_line(std::string_view text, int line, std::string& out, std::vector<TMessage>& errors) {
  std::size_t first = text.size(), last = 0;  // the name's bytes: [first, last)
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    char32_t c;
    if (!next_utf8(text, pos, c)) {
      errors.push_back(error(kMsgTeamNotUtf8, line));
      return false;
    }
    if (is_space(c)) continue;
    if (is_control(c)) {
      errors.push_back(error(kMsgTeamControl, line, static_cast<int>(c)));
      return false;
    }
    first = std::min(first, at);
    last = pos;
  }
  // A tab is a control character too, once it is inside a name.
  for (std::size_t i = first; i < last; ++i) {
    if (text[i] == '\t') {
      errors.push_back(error(kMsgTeamControl, line, '\t'));
      return false;
    }
  }
  out = first < last ? std::string(text.substr(first, last - first)) : std::string();
  return true;
}

// Every line of the text, cleaned, or the lines that are not text.
std::vector<std::string> clean_lines(const std::vector<std::string_view>& raw,
                                     std::vector<TMessage>& errors) {
  std::vector<std::string> lines(raw.size());
  for (std::size_t i = 0; i < raw.size() && errors.size() < kCharacterErrors; ++i)
    clean_line(raw[i], static_cast<int>(i) + 1, lines[i], errors);
  return lines;
}

// The lines of a text, each ending in LF, CR LF or CR alone.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      out.push_back(text.substr(pos));
      return out;
    }
    out.push_back(text.substr(pos, end - pos));
    pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

// Position in a region of each seed: its place in the standard seed order.
int position_of_seed(int seed) {
  for (int i = 0; i < 16; ++i)
    if (kSeedOrder[i] == seed) return i;
  return -1;
}

// A line's name and seed when it ends in a comma and a number (seed 0 when
// the number is no seed at all); false when it does not.
bool seeded_line(const std::string& line, std::string& name, int& seed) {
  const std::size_t comma = line.rfind(',');
  if (comma == std::string::npos) return false;
  std::string number;
  std::vector<TMessage> none;
  if (!clean_line(std::string_view(line).substr(comma + 1), 0, number, none) || number.empty() ||
      !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  clean_line(std::string_view(line).substr(0, comma), 0, name, none);
  seed = number.size() <= 2 ? std::stoi(number) : 0;
  return true;
}

}  // namespace

std::string team_name_key(std::string_view name) {
  std::string key;
  bool space = false;  // a space is owed before the next character shown
  for (std::size_t pos = 0; pos < name.size();) {
    char32_t c;
    if (!next_utf8(name, pos, c)) {
      c = static_cast<unsigned char>(name[pos++]);  // a stray byte stands for itself
      if (space && !key.empty()) key += ' ';
      space = false;
      key += static_cast<char>(c);
      continue;
    }
    if (is_space(c)) {
      space = true;
      continue;
    }
    if (is_invisible(c)) continue;
    if (space && !key.empty()) key += ' ';
    space = false;
    append_utf8(key, lower(c));
  }
  return key;
}

std::vector<TMessage> check_teams(const std::vector<std::string>& teams) {
  std::vector<TMessage> errors;
  if (teams.size() != kTeams)
    errors.push_back(error(kMsgTeamCount, static_cast<int>(teams.size())));
  std::set<std::string> seen;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const std::string& t = teams[i];
    if (t.empty()) {
      errors.push_back(error(kMsgTeamBlank, static_cast<int>(i) + 1));
    } else if (t.size() > kTeamNameSize - 1) {
      errors.push_back(error(kMsgTeamTooLong, t));
    } else if (!seen.insert(team_name_key(t)).second) {
      errors.push_back(error(kMsgTeamDuplicate, t));
    }
  }
  return errors;
}

TTeamList team_fields(const std::vector<std::string>& fields) {
  TTeamList out;
  std::vector<std::string_view> raw(fields.begin(), fields.end());
  std::vector<std::string> names = clean_lines(raw, out.errors);
  if (!out.ok()) return out;
  out.errors = check_teams(names);
  if (out.ok()) out.teams = std::move(names);
  return out;
}

TTeamList parse_team_list(std::string_view text) {
  TTeamList out;
  std::string decoded(text);
  make_utf8_text(decoded);
  std::vector<std::string> lines = clean_lines(split_lines(decoded), out.errors);
  if (!out.ok()) return out;
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  std::string name;
  int seed = 0;
  const bool seeded = std::any_of(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return seeded_line(l, name, seed); });
  if (!seeded) {
    out.errors = check_teams(lines);
    if (out.ok()) out.teams = std::move(lines);
    return out;
  }

  // "name,seed": the k-th team of each seed goes to region k.
  std::vector<std::string> teams(kTeams);
  std::map<int, int> per_seed;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (!seeded_line(l, name, seed) || seed < 1 || seed > 16) {
      char msg[kMessageSize];
      std::snprintf(msg, sizeof msg, kMsgTeamSeed, static_cast<int>(i) + 1, l.c_str());
      out.errors.push_back({msg, kCaptionTeams, TMessageIcon::Exclamation, {}});
      continue;
    }
    const int region = per_seed[seed]++;
    if (region < 4) teams[region * 16 + position_of_seed(seed)] = name;
    names.push_back(name);
  }
  if (!out.ok()) return out;
  if (lines.size() == kTeams) {
    for (int s = 1; s <= 16; ++s)
      if (per_seed[s] != 4) out.errors.push_back(error(kMsgTeamSeedCount, s, per_seed[s]));
  }
  // The names themselves: count, blanks, lengths, duplicates.
  for (TMessage& m : check_teams(lines.size() == kTeams && out.ok() ? teams : names))
    out.errors.push_back(std::move(m));
  if (out.ok()) out.teams = teams;
  return out;
}

std::string format_setup_file(const std::vector<std::string>& teams) {
  std::string out;
  for (const std::string& t : teams) out += t + "\n";
  return out;
}
