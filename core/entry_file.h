// The 72-line format of an entry file and of the result key: a header line,
// the last and the first name, then for each round a block header
// "PICKS-32" ... "PICKS-1" and one pick a line; then, only when one is set,
// a 73rd line "TIE-BREAK 143": the guess of the final's total points (the
// key: the real total). A reader of 72 lines ignores it.
#pragma once

#include <string>
#include <string_view>

#include "core/bracket.h"
#include "core/message.h"

constexpr int kEntryLineLimit = 99;  // one read of an entry line: at most 98 characters
// Reading never looks further into a file than this.
constexpr std::size_t kEntryReadLimit = 8192;

enum class TEntryReadError { None, Open, UnexpectedEnd, Format };

// Parses an entry from the file's contents, read line by line as the old
// platform's reader did (a line longer than 98 characters takes two reads).
// On success out holds the names (cut to 20 characters, a final line feed
// and leading white space removed) and the picks after the pick rules;
// on failure out is unchanged. A 73rd line that is no "TIE-BREAK" line from
// 0 to 9999 is ignored, as everything after it is.
TEntryReadError parse_entry(std::string_view text, TEntry& out);
// Reads and parses the entry file name; bytes, when given, receives what was
// read of the file (as it is on disk) even when it is not an entry.
TEntryReadError read_entry_file(const char* name, TEntry& out, std::string* bytes = nullptr);
// The message the loader shows for an error with the file name as given.
TMessage entry_read_message(TEntryReadError error, const char* file_name);

// The file's contents for an entry; header_name goes into the header line.
std::string format_entry(const char* header_name, const TEntry& entry);
// The same from its parts, whatever their lengths: the header line (without
// its line end), both names, the picks and the tie-break line when one is set.
std::string format_entry_text(std::string_view header_line, std::string_view last_name,
                              std::string_view first_name, const int16 picks[][kSlots],
                              int tie_break = kNoTieBreak);
// The guess of a "TIE-BREAK" line, or kNoTieBreak when line is none.
int parse_tie_break_line(std::string_view line);
