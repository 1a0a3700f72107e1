// Brackets, keys and small pools for the tests: the one place that builds
// them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/bracket.h"
#include "support/test_folder.h"

using TPicks = int16[kRounds][kSlots];

// A complete bracket in which the first team of every game wins: team 0 wins
// everything on the left, team 32 on the right.
void first_team_bracket(TPicks& p);
// The same as a result key with rounds 0 to decided_rounds - 1 decided.
void first_team_key(TPicks& p, int decided_rounds);
// The first team of every game wins, except that the games given (round
// index, slot) are open.
void key_with_open(TPicks& key, const std::vector<std::pair<int, int>>& open);
// Makes team the winner of its path from round 0 up to round last_round.
void carry(TPicks& p, int team, int last_round);

// A consistent bracket that follows the first team of a game four times in
// five, from a seed.
void varied_bracket(TPicks& p, unsigned seed);
// The text with the old platform's line ends, CR LF.
std::string crlf(const std::string& text);

// The text of an entry file as the program saves it, its header line naming
// name, and that of a result key.
std::string entry_file_text(const std::string& name, const std::string& last,
                            const std::string& first, const TPicks& p);
std::string key_file_text(const TPicks& p);
// Writes an entry file as the program saves it.
void write_entry(const TestFolder& pool, const std::string& name, const std::string& last,
                 const std::string& first, const TPicks& p);
void write_key(const TestFolder& pool, const TPicks& p);

// A row of an entries CSV file for a bracket of the standard teams ("Team00"
// ... "Team63"; team_format, when given, spells them otherwise), CR LF ended.
std::string csv_row(const std::string& last, const std::string& first, const TPicks& p,
                    const char* team_format = "Team%02d");

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);
