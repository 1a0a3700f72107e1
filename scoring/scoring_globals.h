// Results of the latest scoring run that outlive it: the best total, who can
// still win, and how many standings pages there are.
#pragma once

#include <cstdint>

constexpr int kMaxEntries = 1000;

extern std::int16_t max_score;
extern std::int16_t winner_list[kMaxEntries];  // indexed by entry number
extern std::int16_t NoOfPages;
