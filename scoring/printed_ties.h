// The tie ranks the printed standings rank tied totals by: under the
// final-total tie-breaker once the key holds the final's total, each entry's
// distance from it, by its file name; else none.
#pragma once

#include <string>

#include "core/pool_rules.h"
#include "scoring/standings_ranking.h"

// Reads the entries and the key of folder only when rules break ties; the
// final's total from key_file instead when one is named (a run under a key
// of its own).
TTieRanks printed_tie_ranks(const std::string& folder, const TPoolRules& rules,
                            const std::string& key_file = {});
