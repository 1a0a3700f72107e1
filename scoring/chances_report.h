// The chances of a pool as text: a fixed-width table for people (the file
// CHANCES.TXT) and CSV for spreadsheets.
#pragma once

#include <span>
#include <string>

#include "core/bracket.h"
#include "scoring/chances.h"

// The CSV header row, without its line end.
inline constexpr const char* kChancesCsvHeader =
    "file,last_name,first_name,total,max_total,best_place,worst_place,won_alone,tied_first,"
    "outcomes,chance,tie_chance,seeded_chance,seeded_tie_chance";

// The table: header lines (open games, outcomes played out or drawn, exact or
// estimated with its margin), then one row per entry ranked by the outcomes
// in which it finishes first alone or tied, then alone (equal entries share a
// rank), then a section with the needs and champions of every entry that can
// finish first. files[i] and entries[i] name result.entries[i]; teams[t]
// names team t (a missing name reads "Team t"). Names longer than a column are
// cut between characters.
std::string chances_table(const TChancesResult& result, std::span<const std::string> files,
                          std::span<const TEntry> entries, std::span<const std::string> teams);

// What an entry that can finish first needs (the teams that win in every
// outcome it wins) and the champions of those outcomes, two indented lines
// wrapped to the table's width.
std::string chances_needs_text(const TEntryChances& entry, std::span<const std::string> teams);

// The header row, then one row per entry in the order given, lines ending in
// LF. Chances are in percent; best and worst place are empty when unknown,
// and every figure but the totals is empty for a cancelled run. Fields that
// hold a comma, a quote or a line break are quoted as RFC 4180 says.
std::string chances_csv(const TChancesResult& result, std::span<const std::string> files,
                        std::span<const TEntry> entries);
