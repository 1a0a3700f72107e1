/*
 * Writes entries as CSV rows and reads such a file back into brackets of plain cell text. Both
 * directions take their column names from one function, so the header written is the header looked
 * for. Reading checks only the header and the number of cells; names, tie-breaker and picks are
 * passed on as they stand.
 */
#include "core/entry_csv.h"

#include <cstdio>

#include "core/csv_table.h"
#include "core/messages.h"
#include "core/team_list.h"

namespace {

std::string column_name(int c) {
  if (c == 0) return "last_name";
  if (c == 1) return "first_name";
  if (c == 2) return "tie_breaker";
  // Column 3 is g1 and column 65, the last, is g63.
  return "g" + std::to_string(c - 2);
}

// Cells past the last column are accepted only when blank, since a spreadsheet may pad the row.
bool is_header(const TCsvRow& row) {
  if (row.cells.size() < static_cast<std::size_t>(kCsvColumns)) return false;
  for (std::size_t c = 0; c < row.cells.size(); ++c) {
    const std::string key = team_name_key(row.cells[c]);
    if (c >= static_cast<std::size_t>(kCsvColumns) ? !key.empty()
                                                   : key != column_name(static_cast<int>(c)))
      return false;
  }
  return true;
}

bool is_blank_row(const TCsvRow& row) {
  for (const std::string& cell : row.cells)
    if (!team_name_key(cell).empty()) return false;
  return true;
}

}  // namespace

std::string entries_csv_header() {
  std::string out;
  for (int c = 0; c < kCsvColumns; ++c) {
    if (c) out += ',';
    out += column_name(c);
  }
  return out;
}

std::string format_entries_csv(const std::vector<TFolderEntry>& entries,
                               const std::vector<std::string>& teams) {
  std::string out = entries_csv_header() + "\r\n";
  for (const TFolderEntry& e : entries) {
    if (e.error != TEntryReadError::None) continue;
    append_csv_cell(out, e.entry.last_name);
    out += ',';
    append_csv_cell(out, e.entry.first_name);
    out += ',';
    if (e.entry.tie_break != kNoTieBreak) out += std::to_string(e.entry.tie_break);
    for (int g = 0; g < kGames; ++g) {
      const TGameSlot at = game_slot(g);
      const int team = e.entry.picks[at.round][at.slot];
      out += ',';
      // The comma is already out, so a missing pick or a team beyond the list leaves an empty cell
      // and later games keep their columns.
      if (team >= 0 && team < static_cast<int>(teams.size())) append_csv_cell(out, teams[team]);
    }
    out += "\r\n";
  }
  return out;
}

TImportFile parse_entries_csv(const std::string& source, std::string_view text) {
  TImportFile file;
  std::vector<TCsvRow> rows = parse_csv(text);
  std::size_t first = 0;
  while (first < rows.size() && is_blank_row(rows[first])) ++first;
  if (first == rows.size() || !is_header(rows[first])) {
    char message[kMessageSize];
    std::snprintf(message, sizeof message, kMsgImportNoHeader, shown_text(source, 200).c_str());
    file.error = message;
    return file;
  }
  for (std::size_t i = first + 1; i < rows.size(); ++i) {
    TCsvRow& row = rows[i];
    if (is_blank_row(row)) continue;
    TImportBracket b;
    b.source = source;
    b.line = row.line;
    // Empty cells after the last column are what a spreadsheet may add.
    std::size_t used = row.cells.size();
    // Trimming stops at 66 cells because blanks before that are real open picks. A row of 68 whose
    // last two are blank counts as 66; if its last is filled, it stays 68 and is reported.
    while (used > static_cast<std::size_t>(kCsvColumns) &&
           team_name_key(row.cells[used - 1]).empty())
      --used;
    if (used != static_cast<std::size_t>(kCsvColumns)) {
      char message[kMessageSize];
      std::snprintf(message, sizeof message, kMsgImportCells, static_cast<int>(used), kCsvColumns);
      b.problems.push_back(message);
    }
    // A row with the wrong count is still kept, with its problem noted. Padding or cutting it to
    // 66 cells makes the three moves and the 63 picks below valid.
    row.cells.resize(kCsvColumns);
    b.last_name = std::move(row.cells[0]);
    b.first_name = std::move(row.cells[1]);
    b.tie_breaker = std::move(row.cells[2]);
    b.picks.assign(row.cells.begin() + 3, row.cells.end());
    file.brackets.push_back(std::move(b));
  }
  return file;
}
