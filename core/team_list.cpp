#include "core/team_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "core/messages.h"

namespace {

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return std::string(s);
}

std::string folded(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

TMessage error(const char* format, const std::string& arg) {
  return make_message(kCaptionTeams, TMessageIcon::Exclamation, format, arg.c_str());
}

TMessage error(const char* format, int a, int b = 0) {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, a, b);
  return {text, kCaptionTeams, TMessageIcon::Exclamation, {}};
}

// Position in a region of each seed: its place in the standard seed order.
int position_of_seed(int seed) {
  for (int i = 0; i < 16; ++i)
    if (kSeedOrder[i] == seed) return i;
  return -1;
}

}  // namespace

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
    } else if (!seen.insert(folded(t)).second) {
      errors.push_back(error(kMsgTeamDuplicate, t));
    }
  }
  return errors;
}

TTeamList parse_team_list(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos <= text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(trimmed(text.substr(pos, end - pos)));
    pos = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  TTeamList out;
  const bool seeded = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find(',') != std::string::npos;
  });
  if (!seeded) {
    out.teams = lines;
    out.errors = check_teams(out.teams);
    if (!out.ok()) out.teams.clear();
    return out;
  }

  // "name,seed": the k-th team of each seed goes to region k.
  std::vector<std::string> teams(kTeams);
  std::map<int, int> per_seed;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::size_t comma = l.rfind(',');
    const std::string name = comma == std::string::npos ? l : trimmed(l.substr(0, comma));
    const std::string seed_text = comma == std::string::npos ? "" : trimmed(l.substr(comma + 1));
    int seed = 0;
    const bool digits = !seed_text.empty() && seed_text.size() <= 2 &&
                        std::all_of(seed_text.begin(), seed_text.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (digits) seed = std::stoi(seed_text);
    if (!digits || seed < 1 || seed > 16) {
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
    for (int seed = 1; seed <= 16; ++seed)
      if (per_seed[seed] != 4) out.errors.push_back(error(kMsgTeamSeedCount, seed, per_seed[seed]));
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
