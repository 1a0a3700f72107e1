// An entry's bracket drawn as SVG, to stand inside an HTML page: the 64
// teams on the left, each round's picks in the columns to their right, the
// champion last, every decided pick marked against the key as the window
// marks it (right, wrong, or lost: its team already out).
#pragma once

#include <string>
#include <vector>

#include "core/bracket.h"

// The classes a drawn pick takes by its mark, for the page's style.
inline constexpr const char* kSvgRightClass = "right";
inline constexpr const char* kSvgWrongClass = "wrong";
inline constexpr const char* kSvgLostClass = "lost";

// The <svg> element of picks (an entry's) under key; teams[t] names team t
// ("" where the setup lacks it). Every name is escaped.
std::string bracket_svg(const std::vector<std::string>& teams, const int16 picks[][kSlots],
                        const int16 key[][kSlots]);
