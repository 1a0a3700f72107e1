// Brackets from outside the program, checked before any is saved: the rows
// of an entries CSV file and the text files of the entry form, each read as
// names and a pick by team name for every game, then accepted as a new
// entry of the pool or refused with every reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bracket.h"
#include "core/folder_entries.h"

// One bracket as given: the names and the 63 picks by team name, in the
// entry file's order (round 1 games 1-32 top to bottom, round 2 games 1-16,
// ... the champion last).
struct TImportBracket {
  std::string source;  // the file it came from
  int line = 0;        // the line its row begins on (1 for a form)
  std::string last_name;
  std::string first_name;
  std::string tie_breaker;
  std::vector<std::string> picks;     // kGames cells, "" for none
  std::vector<std::string> problems;  // what was wrong in reading it
};

// What a file of brackets holds, or why none of it can be read.
struct TImportFile {
  std::vector<TImportBracket> brackets;
  std::string error;  // the whole file refused
};

// Reads text, a file's bytes (UTF-8 with or without a byte-order mark, or
// UTF-16 with one): an entry form's text file, or else an entries CSV file
// with its header row. Rows with nothing in them are left out. teams are the
// pool's, for the check that a form was made for this pool.
TImportFile read_import_text(const std::string& source, std::string text,
                             const std::vector<std::string>& teams);

// The brackets of every file named, in order, and a line for each file that
// could not be read or was refused whole ("FILE: refused: cannot be read").
struct TImportFiles {
  std::vector<TImportBracket> brackets;
  std::vector<std::string> errors;
};
TImportFiles read_import_files(const std::vector<std::string>& paths,
                               const std::vector<std::string>& teams);

// A bracket checked: accepted (no reasons) or refused.
struct TImportRow {
  std::string source;
  int line = 0;
  TEntry entry;  // names and picks, when they could be read
  std::vector<std::string> reasons;
  std::string file_name;  // the entry file it is or will be saved as
  bool accepted() const { return reasons.empty(); }
};

// Checks every bracket against the pool's teams and entries and against the
// brackets before it: teams known, each pick a team that can reach its game
// by the picks before it, no game without a pick, names that fit an entry
// file and are not another entry's, a bracket that is no other entry's.
std::vector<TImportRow> check_import(const std::vector<TImportBracket>& brackets,
                                     const std::vector<std::string>& teams,
                                     const std::vector<TFolderEntry>& existing);

// The report of the check, a line a bracket: "SOURCE:LINE NAMES: accepted as
// ENTRY012.QVR" or "...: refused: REASON; REASON".
std::string import_report_line(const TImportRow& row);

// Text from outside made fit to show in a message: control characters as
// '?', cut to at most limit bytes (never inside a character) with "...".
std::string shown_text(std::string_view text, std::size_t limit = 40);

// Game g (0 to 62) of the entry file's order as its round and slot.
struct TGameSlot {
  int round;
  int slot;
};
constexpr TGameSlot game_slot(int g) {
  int r = 0;
  while (g >= games_in_round(r)) g -= games_in_round(r++);
  return {r, g};
}
