// The plain search the chances engine is held against: the key read as the
// scoring run reads it, every outcome of its open games played out in turn,
// every entry scored afresh in each as the scoring run scores it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "core/pool_rules.h"
#include "scoring/chances.h"

// Every figure of compute_chances for a key and consistent entries, by brute
// force (2^open outcomes: keep open small), every entry scored under rules as
// the scoring run scores it.
TChancesResult reference_chances(const int16 key[][kSlots], std::span<const TEntry> entries,
                                 const TPoolRules& rules = {});
// Every entry's place (1 + entries with a higher total) in one outcome of the
// open games of key, taken first round first: open game i is won by the team
// from its second feeder when bit i of outcome is set.
std::vector<int> reference_places(const int16 key[][kSlots], std::span<const TEntry> entries,
                                  std::uint64_t outcome, const TPoolRules& rules = {});

// Every figure of an entry but the chances, in one line.
std::string describe(const TEntryChances& e);
// Every figure of every entry as want has it; chances within tolerance
// (percentage points).
void expect_same(const TChancesResult& got, const TChancesResult& want, double tolerance,
                 const std::string& what);
// A sampled run against the exact figures want: the same totals and most,
// chances within twice the estimate's margin (a 95% one, and many chances
// are held to it).
void expect_within_margin(const TChancesResult& estimate, const TChancesResult& want,
                          const std::string& what);
