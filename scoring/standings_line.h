// The fixed-width standings line of "SCORE.TXT" and "POC_TMP.TXT": both
// names, the sequence number, the entry file, the points of each round, the
// total, the points remaining, and the picked finalist and runner-up.
#pragma once

#include <string>

#include "core/pool_rules.h"
#include "scoring/entry_score.h"

constexpr int kListLineLimit = 200;  // read limit of list and standings lines

// Columns of a standings line that later steps read back (3 characters each).
constexpr int kColFirstName = 21;
constexpr int kColFileName = 45;     // the entry file name, 12 characters
constexpr int kColEntryNumber = 50;  // its three digits
constexpr int kColTotal = 76;
constexpr int kColRemaining = 80;
constexpr int kFileNameWidth = 12;
constexpr int kNameWidth = 20;

// Every figure that rules can give fits its field: at most 99 points a round
// and 999 in all (the default rules give at most 32 and 192).
bool standings_fields_hold(const TPoolRules& rules);

// The identification fields of a standings line: the last name padded to 20
// characters, a blank, the first name padded to 20.
std::string standings_names(const char* last_name, const char* first_name);
// The file-name field: the name left-justified in 12 characters, and a blank.
std::string standings_file_field(const char* file_name);
// Appends a whole standings line, line end included.
void append_standings_line(std::string& out, const std::string& names, int cntr,
                           const std::string& file_field, const TEntryScore& score);
