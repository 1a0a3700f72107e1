// Whether one entry finishes ahead of another in every outcome of the open
// games: the least lead it keeps, found over the bracket's games from the
// first round to the final without playing the outcomes out one by one.
#pragma once

#include <array>

#include "core/bracket.h"

// a's points minus b's in the outcome of the open games of key (winners, -1
// where open) worst for a, each correct pick of round r worth points[r]. A
// game whose winner the key holds is decided whatever its feeders, as the
// chances engine takes it. Above 0: a finishes strictly ahead of b in every
// outcome.
int least_lead(const int16 key[][kSlots], const int16 a[][kSlots], const int16 b[][kSlots],
               const std::array<int, kRounds>& points);
