// Brackets, keys and small pools for the scoring tests.
#pragma once

#include <string>
#include <vector>

#include "support/test_pool.h"

using TPicks = short[6][32];

// Every slot -1.
void clear_picks(TPicks& p);
// A complete bracket in which the first team of every game wins.
void first_team_bracket(TPicks& p);
// The same as a result key with rounds 0 to decided_rounds - 1 decided.
void first_team_key(TPicks& p, int decided_rounds);
// Makes team the winner of its path from round 0 up to round last_round.
void carry(TPicks& p, int team, int last_round);

// Writes an entry file as the program saves it.
void write_entry(const TestPool& pool, const std::string& name, const std::string& last,
                 const std::string& first, const TPicks& p);
void write_key(const TestPool& pool, const TPicks& p);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);
