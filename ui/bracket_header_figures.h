// The line of figures under the bracket's header: an entry's total, points
// remaining, place and chance of finishing first as the standings panel last
// showed them (nothing is scored while painting), or the result key's state.
#pragma once

#include <string>

#include "core/bracket.h"

// The line's top below the top of the header's first line.
constexpr int kHeaderFiguresBelow = 33;

class TDC;
class TStandingsPanel;

// The line for the bracket shown: the key's ("Result key: after 48 of 63
// games", counted from picks), or the figures of the entry in file; "" when
// the panel has none for it.
std::string header_figures(const TStandingsPanel& panel, const char* file, bool is_key,
                           const int16 picks[][kSlots]);
// Draws line from (x, y) within max_width, smaller than the header and grey.
void paint_header_figures(TDC& dc, int x, int y, int max_width, const std::string& line);
