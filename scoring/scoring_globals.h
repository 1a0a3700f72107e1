// Results of the latest scoring run that outlive it: the best total, who can
// still win, and how many standings pages there are. The window's scoring
// commands set them; the standings pages read them.
#pragma once

#include <cstdint>

#include "scoring/scoring_run.h"  // kMaxEntries

extern std::int16_t max_score;
extern std::int16_t winner_list[kMaxEntries];  // indexed by entry number
extern std::int16_t NoOfPages;
