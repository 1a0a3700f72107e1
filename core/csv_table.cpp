/*
 * Splits text into rows of cells in one pass over the characters, and writes single cells with the
 * quoting that the parser undoes.
 */
#include "core/csv_table.h"

std::vector<TCsvRow> parse_csv(std::string_view text) {
  std::vector<TCsvRow> rows;
  std::size_t pos = 0;
  int line = 1;
  while (pos < text.size()) {
    TCsvRow row;
    row.line = line;
    std::string cell;
    bool quoted = false;  // inside a quoted part
    bool row_done = false;
    while (!row_done) {
      if (pos >= text.size()) break;
      const char c = text[pos++];
      if (quoted) {
        if (c == '"') {
          if (pos < text.size() && text[pos] == '"') {
            cell += '"';
            ++pos;
          } else {
            quoted = false;
          }
        } else {
          // Counting line ends inside quotes too keeps the next row's line number true to the
          // file.
          if (c == '\n') ++line;
          cell += c;
        }
        continue;
      }
      switch (c) {
        case '"':
          if (cell.empty()) {
            quoted = true;
          } else {
            cell += c;
          }
          break;
        case ',':
          row.cells.push_back(std::move(cell));
          // A moved-from string has no promised content, so it is emptied before the next cell.
          cell.clear();
          break;
        case '\r':
          if (pos < text.size() && text[pos] == '\n') ++pos;
          [[fallthrough]];
        case '\n':
          ++line;
          row_done = true;
          break;
        default:
          cell += c;
      }
    }
    // No comma follows a row's last cell, so it is stored here, as is a row the text ends in: "a,"
    // gives two cells, the second empty. A line end that closes the text starts no further row.
    row.cells.push_back(std::move(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

void append_csv_cell(std::string& out, std::string_view cell) {
  const bool quote = cell.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!cell.empty() && (cell.front() == ' ' || cell.back() == ' ' ||
                                        cell.front() == '\t' || cell.back() == '\t'));
  if (!quote) {
    out.append(cell);
    return;
  }
  out += '"';
  for (const char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}
