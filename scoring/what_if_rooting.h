// The rooting guide of one next game as the what-if mode's tip tells it: the
// team, then the leading contenders' chance of finishing first now and if
// that team wins ("Kentucky: Lee 41% -> 63%").
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "scoring/chances.h"

// "" when the game of round and slot is no next game of result, or team
// plays in no such game. Up to contenders entries, the likeliest first;
// chances alone or tied, each open game a coin flip.
std::string rooting_tip(const TChancesResult& result, std::span<const TEntry> entries,
                        const std::vector<std::string>& teams, int round, int slot, int team,
                        std::size_t contenders = 3);
