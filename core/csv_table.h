// Comma-separated text as spreadsheets write and read it: a cell that holds
// a comma, a quote or a line end is quoted, its quotes doubled; lines end in
// LF or CR LF (a line end inside quotes is part of the cell).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TCsvRow {
  int line = 0;  // the line the row begins on, from 1
  std::vector<std::string> cells;
};

// The rows of text (UTF-8; a byte-order mark is the caller's to drop). A
// quote opens a quoted part only at the start of a cell; elsewhere it is
// kept as it is. A quoted cell left open at the end of the text ends there.
// A line with nothing on it is a row of one empty cell.
std::vector<TCsvRow> parse_csv(std::string_view text);

// Appends cell to out, quoted when it holds a comma, a quote, a line end or
// spaces at either end (which a spreadsheet would drop).
void append_csv_cell(std::string& out, std::string_view cell);
