#include "scoring/scoring_globals.h"

std::int16_t max_score = 0;
std::int16_t winner_list[kMaxEntries] = {};
std::int16_t NoOfPages = 0;
