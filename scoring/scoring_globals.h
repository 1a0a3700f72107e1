// Results of the latest scoring run that outlive it: the best total, who can
// still win, and how many standings pages there are. The window's scoring
// commands set them through the two functions below, and nothing else does;
// the standings pages read them.
#pragma once

#include <cstdint>

#include "scoring/scoring_run.h"  // kMaxEntries

extern std::int16_t max_score;
extern std::int16_t winner_list[kMaxEntries];  // indexed by entry number
extern std::int16_t NoOfPages;

// What a run leaves for the standings pages: its best total and, when it
// played out the outcomes, who can still win.
void keep_run_globals(const TScoringRun& run, bool outcomes);
// The number of standings pages for entries scored, 50 a page.
void keep_standings_pages(int entries);
