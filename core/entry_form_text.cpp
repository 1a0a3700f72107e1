/*
 * Writes and reads the entry form's text file, and computes the checksum that ties such a file to
 * one list of teams. The writer and the parser share the key names and the game order of
 * game_slot, so what one writes the other takes back. The parser judges only the form of the lines
 * and the pool; names, teams and picks are passed on as text for check_import to judge.
 */
#include "core/entry_form_text.h"

#include <cstdint>
#include <cstdio>

#include "core/messages.h"
#include "core/team_list.h"

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return is dropped so that a file saved with CRLF line ends reads the same.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The game number of a key "g1" to "g63", or 0.
int game_key(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'g') return 0;
  int n = 0;
  for (const char c : key.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  // A leading zero is refused, so each game has one spelling: "g7" gives 7, while "g07" and "g64"
  // give 0.
  return n >= 1 && n <= kGames && key[1] != '0' ? n : 0;
}

}  // namespace

std::string pool_teams_checksum(const std::vector<std::string>& teams) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const std::string& team : teams) {
    // The line feed marks where a name ends; without it "AB", "C" and "A", "BC" would give the
    // same checksum.
    for (const char c : team + '\n') {
      // The cast keeps bytes above 0x7f from being sign-extended where char is signed, which would
      // make the result depend on the platform.
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ULL;
    }
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

bool is_entry_form_text(std::string_view text) {
  const std::size_t end = text.find('\n');
  return trimmed(text.substr(0, end)) == kEntryFormFirstLine;
}

std::string format_entry_form_text(const TEntry& entry, const std::vector<std::string>& teams) {
  std::string out = kEntryFormFirstLine;
  out += "\npool: " + pool_teams_checksum(teams);
  out += "\nlast_name: ";
  out += entry.last_name;
  out += "\nfirst_name: ";
  out += entry.first_name;
  out += "\ntie_breaker: ";
  if (entry.tie_break != kNoTieBreak) out += std::to_string(entry.tie_break);
  out += '\n';
  for (int g = 0; g < kGames; ++g) {
    const TGameSlot at = game_slot(g);
    const int team = entry.picks[at.round][at.slot];
    out += 'g' + std::to_string(g + 1) + ": ";
    // A game without a valid team keeps its key with no value, which the parser reads as no pick.
    if (team >= 0 && team < static_cast<int>(teams.size())) out += teams[team];
    out += '\n';
  }
  return out;
}

TImportBracket parse_entry_form_text(const std::string& source, std::string_view text,
                                     const std::vector<std::string>& teams) {
  TImportBracket b;
  b.source = source;
  b.line = 1;
  b.picks.assign(kGames, std::string());
  bool pool_seen = false;
  bool same_pool = false;
  int line_no = 0;
  // The "<=" lets a last line without a line feed, and an empty text, end the loop normally, since
  // pos then becomes size + 1.
  for (std::size_t pos = 0; pos <= text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trimmed(text.substr(pos, end - pos));
    pos = end + 1;
    // The first line is skipped unchecked; is_entry_form_text has to be asked before.
    if (++line_no == 1 || line.empty()) continue;
    // Only the first colon splits the line, so a team name may contain one. When a key is
    // repeated, the last value stands.
    const std::size_t colon = line.find(':');
    const std::string_view key =
        colon == std::string_view::npos ? line : trimmed(line.substr(0, colon));
    const std::string value(colon == std::string_view::npos ? std::string_view()
                                                            : trimmed(line.substr(colon + 1)));
    if (colon != std::string_view::npos) {
      if (key == "pool") {
        pool_seen = true;
        same_pool = value == pool_teams_checksum(teams);
        continue;
      }
      if (key == "last_name") {
        b.last_name = value;
        continue;
      }
      if (key == "first_name") {
        b.first_name = value;
        continue;
      }
      if (key == "tie_breaker") {
        b.tie_breaker = value;
        continue;
      }
      if (const int g = game_key(key)) {
        b.picks[g - 1] = value;
        continue;
      }
    }
    char message[kMessageSize];
    std::snprintf(message, sizeof message, kMsgImportFormLine, line_no, shown_text(line).c_str());
    b.problems.push_back(message);
  }
  if (!pool_seen || !same_pool) b.problems.insert(b.problems.begin(), kMsgImportOtherPool);
  return b;
}
