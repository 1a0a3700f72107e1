// Open games whose feeders are decided (or that open the tournament). Once
// such a game is free, nothing else depends on its winner: only its own
// points are at stake, and a group's team losing it leaves every other group
// at least as well placed against that group as its team winning. So a
// group's worst place is met where its teams lose all such games it has a
// team in, and its best where they win them.
#pragma once

#include "scoring/chances_tree.h"

namespace chances_detail {

// single[g] for every game g: open with its feeders decided.
void find_single_games(const TTree& tree, bool* single);

}  // namespace chances_detail
