// What the bracket draws around the names to be read at a glance: the seed
// of every first-round team, the round of every column, the region of every
// quarter, the champion's label, and the lines that join each game's two
// rows to the row of its winner. All of it lies in room the names and their
// click bands leave free.
#pragma once

#include <string>
#include <vector>

#include "core/bracket.h"
#include "framework/dc.h"

// The columns' line positions, as the window holds them.
struct TBracketLayout {
  const int16* xlineL;  // 7: columns 0 to 5 and the champion
  const int16* xlineR;  // 6
  const int16* yline;   // 7
};

// Room kept at the right end of a first-round line for its team's seed.
inline constexpr int kSeedRoom = 8;

// Seeds, round headings, region names (a blank name draws nothing) and the
// champion's label; shift moves them as it moves the names (on paper).
// championOut labels a champion whose team has lost.
void paint_bracket_labels(TDC& dc, const TBracketLayout& layout, int shift,
                          const std::vector<std::string>& regions, bool championOut);

// The lines from each pair of rows to the row of their game's winner.
void paint_bracket_connectors(TDC& dc, const TBracketLayout& layout);
