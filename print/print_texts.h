// Texts the printouts draw themselves.
#pragma once

// At the foot of every page of a printout of several pages: "page 2 of 3".
inline constexpr char kPageOfFormat[] = "page %d of %d";
