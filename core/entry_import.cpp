/*
 * Turns files from outside into brackets and then decides which of them may become entries.
 * read_import_files loads each file and hands it to read_import_text, which picks the form parser
 * or the CSV parser; both give the same bracket type. check_import then makes one row for each
 * bracket, in the same order, collecting reasons instead of stopping at the first, and a row
 * without reasons counts as accepted. It leaves file_name empty, so the caller has to fill it in
 * before import_report_line can name the file of an accepted row.
 */
#include "core/entry_import.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "core/entry_csv.h"
#include "core/entry_form_text.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/team_list.h"
#include "core/text_encoding.h"
#include "sys/file_input.h"

namespace {

// The format may use up to three %s and nothing else; unused arguments are ignored. A longer
// result is cut to fit kMessageSize.
std::string formatted(const char* format, const std::string& a, const std::string& b = {},
                      const std::string& c = {}) {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, a.c_str(), b.c_str(), c.c_str());
  return text;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// UTF-8 text without a control character.
bool is_plain_text(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    char32_t cp = 0;
    if (!next_utf8(s, pos, cp) || cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xa0))
      return false;
  }
  return true;
}

// Puts a name in field, or adds the reason it cannot be an entry file's name.
void take_name(std::string_view given, const char* which, char (&field)[kNameSize],
               std::vector<std::string>& reasons) {
  const std::string_view name = trimmed(given);
  if (!is_plain_text(name)) {
    reasons.push_back(formatted(kMsgImportNameNotText, which));
  } else if (name.size() > kNameSize - 1) {
    reasons.push_back(formatted(kMsgImportNameTooLong, which, shown_text(name)));
  } else {
    // The length was checked above to leave room for the terminator. A refused name leaves the
    // field as it was.
    std::memcpy(field, name.data(), name.size());
    field[name.size()] = '\0';
  }
}

bool is_whole_number(std::string_view s) {
  if (s.empty() || s.size() > 9) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string game_name(int g) {
  return "g" + std::to_string(g + 1);
}

// The game (0 to 62) of round r's slot s.
int game_of(int r, int s) {
  // The reverse of game_slot: round 1, slot 3 gives 32 + 3 = 35, which game_name shows as "g36".
  int g = s;
  for (int k = 0; k < r; ++k) g += games_in_round(k);
  return g;
}

// Goes through the games in file order, so the picks of a round are already in entry when the next
// round is checked against them. A pick is stored only after it passes each test, which lets later
// games rely on what they find there.
void check_picks_given(const TImportBracket& b, const std::vector<std::string>& teams,
                       const std::unordered_map<std::string, int>& team_of, TEntry& entry,
                       std::vector<std::string>& reasons) {
  std::string missing;
  int missing_count = 0;
  for (int g = 0; g < kGames; ++g) {
    const TGameSlot at = game_slot(g);
    const std::string& cell = g < static_cast<int>(b.picks.size()) ? b.picks[g] : std::string();
    const std::string key = team_name_key(cell);
    if (key.empty()) {
      // Only the first eight games are named, to keep the message short, but the count goes on.
      if (++missing_count <= 8) missing += (missing.empty() ? "" : ", ") + game_name(g);
      continue;
    }
    const auto found = team_of.find(key);
    if (found == team_of.end()) {
      reasons.push_back(formatted(kMsgImportUnknownTeam, game_name(g), shown_text(cell)));
      continue;
    }
    const int team = found->second;
    // The number of teams that can reach a game of this round: 2 in the first, 64 in the last. For
    // g34, round 1 and slot 1, the width is 4 and the teams are 4 to 7.
    const int width = 2 << at.round;
    if (team < at.slot * width || team >= (at.slot + 1) * width) {
      reasons.push_back(formatted(kMsgImportCannotReach, game_name(g), shown_text(teams[team])));
      continue;
    }
    if (at.round > 0) {
      // The feeding game on the team's side of this one.
      const int feeder = 2 * at.slot + (team >= at.slot * width + width / 2 ? 1 : 0);
      // For team 6 in g34 the middle of the stretch is 4 + 2 = 6, so the feeder is slot 3 of the
      // round before, game g4.
      const int fed_by = entry.picks[at.round - 1][feeder];
      if (fed_by != team) {
        // A negative value means that the feeding game has no accepted pick. The cause was already
        // reported at that game or an earlier one, so one mistake doesn't bring a reason for each
        // later round.
        if (fed_by >= 0)
          reasons.push_back(formatted(kMsgImportNotAdvanced, game_name(g), shown_text(teams[team]),
                                      game_name(game_of(at.round - 1, feeder))));
        continue;
      }
    }
    entry.picks[at.round][at.slot] = static_cast<int16>(team);
  }
  if (missing_count > 0) {
    if (missing_count > 8) missing += ", ...";
    char text[kMessageSize];
    if (missing_count == 1)
      std::snprintf(text, sizeof text, kMsgImportMissingPick, missing.c_str());
    else
      std::snprintf(text, sizeof text, kMsgImportMissingPicks, missing_count, missing.c_str());
    reasons.push_back(text);
  }
}

// The comparison is byte for byte, so names that differ only in case count as different.
bool same_names(const TEntry& a, const TEntry& b) {
  return std::strcmp(a.last_name, b.last_name) == 0 && std::strcmp(a.first_name, b.first_name) == 0;
}

std::string where(const TImportRow& row) {
  return shown_text(row.source, 200) + ":" + std::to_string(row.line);
}

}  // namespace

std::string shown_text(std::string_view text, std::size_t limit) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const std::size_t start = pos;
    if (!next_utf8(text, pos, cp)) {
      ++pos;
      cp = '?';
    }
    const bool plain = cp >= 0x20 && cp != 0x7f && !(cp >= 0x80 && cp < 0xa0);
    const std::size_t bytes = plain ? pos - start : 1;
    // The size is tested with the whole character before it is added, so none is split. The dots
    // come on top of limit: with 40, the result can have 43 bytes.
    if (out.size() + bytes > limit) {
      out += "...";
      break;
    }
    if (plain)
      out.append(text.substr(start, pos - start));
    else
      out += '?';
  }
  return out;
}

TImportFile read_import_text(const std::string& source, std::string text,
                             const std::vector<std::string>& teams) {
  // This has to come first, because is_entry_form_text expects UTF-8 without a byte-order mark.
  make_utf8_text(text);
  if (is_entry_form_text(text)) {
    TImportFile file;
    file.brackets.push_back(parse_entry_form_text(source, text, teams));
    return file;
  }
  return parse_entries_csv(source, text);
}

std::vector<TImportRow> check_import(const std::vector<TImportBracket>& brackets,
                                     const std::vector<std::string>& teams,
                                     const std::vector<TFolderEntry>& existing) {
  std::unordered_map<std::string, int> team_of;
  for (std::size_t t = 0; t < teams.size() && t < static_cast<std::size_t>(kTeams); ++t) {
    const std::string key = team_name_key(teams[t]);
    // emplace keeps the first team when two names give the same key.
    if (!key.empty()) team_of.emplace(key, static_cast<int>(t));
  }
  std::vector<TImportRow> rows;
  rows.reserve(brackets.size());
  for (const TImportBracket& b : brackets) {
    TImportRow row;
    row.source = b.source;
    row.line = b.line;
    // Problems from reading come first among the reasons, and one of them is enough to refuse the
    // row.
    row.reasons = b.problems;
    take_name(b.last_name, "last", row.entry.last_name, row.reasons);
    take_name(b.first_name, "first", row.entry.first_name, row.reasons);
    // A refused name also leaves its field empty, so this reason is added only when there is no
    // other; otherwise a name that is too long could be reported as missing too.
    if (!row.entry.last_name[0] && !row.entry.first_name[0] && row.reasons.empty())
      row.reasons.push_back(kMsgImportNoName);
    if (is_key_name(row.entry.first_name)) row.reasons.push_back(kMsgImportKeyName);
    const std::string_view tie = trimmed(b.tie_breaker);
    if (!tie.empty() && !is_whole_number(tie))
      row.reasons.push_back(formatted(kMsgImportTieBreaker, shown_text(tie)));
    else if (!tie.empty())
      row.entry.tie_break = std::stoi(std::string(tie));
    check_picks_given(b, teams, team_of, row.entry, row.reasons);
    // Rows with no name at all are left out, or they would match one another.
    if (row.entry.last_name[0] || row.entry.first_name[0]) {
      for (const TFolderEntry& other : existing)
        if (other.error == TEntryReadError::None && same_names(other.entry, row.entry))
          row.reasons.push_back(formatted(kMsgImportSameNames, other.file_name));
      // Only accepted rows count, so a refused bracket doesn't block a corrected one further down.
      for (const TImportRow& before : rows)
        if (before.accepted() && same_names(before.entry, row.entry))
          row.reasons.push_back(formatted(kMsgImportSameNames, where(before)));
    }
    // Picks are compared only when nothing is wrong so far, since a refused row may hold an
    // incomplete bracket.
    if (row.reasons.empty()) {
      for (const TFolderEntry& other : existing)
        if (other.error == TEntryReadError::None && same_picks(other.entry, row.entry))
          row.reasons.push_back(formatted(kMsgImportSamePicks, other.file_name));
      for (const TImportRow& before : rows)
        if (before.accepted() && same_picks(before.entry, row.entry))
          row.reasons.push_back(formatted(kMsgImportSamePicks, where(before)));
    }
    // The row joins the list after the comparisons, so it's never compared with itself.
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string import_report_line(const TImportRow& row) {
  std::string names = contestant_names(row.entry);
  std::string line = where(row) + " " + (names.empty() ? std::string("-") : names) + ": ";
  if (row.accepted()) return line + "accepted as " + row.file_name;
  line += "refused: ";
  for (std::size_t i = 0; i < row.reasons.size(); ++i) {
    // Six reasons are written out and the rest counted: with eight, the line ends in "; and 2
    // more".
    if (i == 6) {
      line += "; and " + std::to_string(row.reasons.size() - i) + " more";
      break;
    }
    if (i) line += "; ";
    line += row.reasons[i];
  }
  return line;
}

TImportFiles read_import_files(const std::vector<std::string>& paths,
                               const std::vector<std::string>& teams) {
  // No file of brackets a pool takes in is near this size (1000 rows of
  // long names are under 2 MB).
  constexpr std::size_t kImportFileLimit = 32u << 20;
  TImportFiles out;
  // The order of paths matters later: of two brackets with the same names, check_import favours
  // the earlier one.
  for (const std::string& path : paths) {
    std::string text;
    const TReadStatus status = read_file(path.c_str(), text, kImportFileLimit).status;
    if (status != TReadStatus::Whole) {
      out.errors.push_back(
          shown_text(path, 200) + ": refused: " +
          (status == TReadStatus::TooLong ? kMsgImportTooLarge : kMsgImportUnreadable));
      // A file that can't be read whole costs only itself; the remaining paths are still read.
      continue;
    }
    TImportFile read = read_import_text(path, std::move(text), teams);
    if (!read.error.empty()) out.errors.push_back(read.error);
    for (TImportBracket& b : read.brackets) out.brackets.push_back(std::move(b));
  }
  return out;
}
