// The plain search the chances engine is held against: every outcome of the
// open games played out in turn, every entry scored afresh in each.
#pragma once

#include <span>

#include "core/bracket.h"
#include "scoring/chances.h"

// Every figure of compute_chances for a consistent key and consistent
// entries, by brute force (2^open outcomes: keep open small).
TChancesResult reference_chances(const int16 key[][kSlots], std::span<const TEntry> entries);
