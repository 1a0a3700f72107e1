// The chances of a pool as text: a fixed-width table for people (the file
// CHANCES.TXT) and CSV for spreadsheets.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "scoring/chances.h"

// The CSV header row, without its line end.
inline constexpr const char* kChancesCsvHeader =
    "file,last_name,first_name,total,max_total,best_place,worst_place,won_alone,tied_first,"
    "outcomes,chance,tie_chance,seeded_chance,seeded_tie_chance";
// The columns the CSV adds when the expected winnings were worked out
// (TChancesResult::payouts).
inline constexpr const char* kChancesCsvPayouts = ",expected,seeded_expected";

// The header row of the rooting guide's CSV, without its line end.
inline constexpr const char* kRootingCsvHeader =
    "file,last_name,first_name,game,team_a,team_b,chance_if_a,chance_if_b,seeded_if_a,"
    "seeded_if_b";

// The table: header lines (open games, outcomes played out or drawn, exact or
// estimated with its margin), then one row per entry ranked by the outcomes
// in which it finishes first alone or tied, then alone (equal entries share a
// rank), then a section with the needs and champions of every entry that can
// finish first, and one with what the next games mean to each of them; when
// the expected winnings were worked out, a last section with them. files[i] and entries[i] name
// result.entries[i]; teams[t] names team t (a missing name reads "Team t"). Names longer than a
// column are cut between characters.
std::string chances_table(const TChancesResult& result, std::span<const std::string> files,
                          std::span<const TEntry> entries, std::span<const std::string> teams);

// The order of the table's rows (indices into result.entries) and the rank
// of each row: by the outcomes in which the entry finishes first alone or
// tied, then alone, then total and maximum; entries equal in both counts
// share a rank.
std::vector<size_t> chances_rank_order(const TChancesResult& result, std::vector<int>& rank);

// How the needs and champions are worded: as CHANCES.TXT has them (rounds by
// number, champions by their outcomes) or for people reading one entry's
// details (rounds by name, champions as a share of the outcomes it wins).
enum class TNeedsWording { Table, Details };

// What an entry that can finish first needs (the teams that win in every
// outcome it wins) and the champions of those outcomes, two indented lines
// wrapped to the table's width.
std::string chances_needs_text(const TEntryChances& entry, std::span<const std::string> teams,
                               TNeedsWording wording = TNeedsWording::Table);

// What the next games mean to entry i of result: a line for each team of
// every game that moves its chance of finishing first (alone or tied), the
// largest swing first, with the chance now and if that team wins, of the
// outcomes and by the seeds. Empty unless the entry can finish first.
std::string chances_rooting_text(const TChancesResult& result, size_t i,
                                 std::span<const std::string> teams);
// The next games (indexes of result.next_games) that move entry i's chance
// of finishing first as the guide shows it (to three decimals), the largest
// swing first; empty when none does or the entry has no guide.
std::vector<size_t> rooting_moves(const TChancesResult& result, size_t i);

// The header row, then one row per entry in the order given, lines ending in
// LF. Chances are in percent; best and worst place are empty when unknown,
// and every figure but the totals is empty for a cancelled run. Fields that
// hold a comma, a quote or a line break are quoted as RFC 4180 says.
std::string chances_csv(const TChancesResult& result, std::span<const std::string> files,
                        std::span<const TEntry> entries);

// The rooting guide: the header row, then for every entry that can finish
// first (in the order given) one row per next game, by game; lines end in LF.
// game is the game's number in the entry file's order (1 to 63); teams by
// their names in teams; the chances in percent, of the outcomes in which that
// team wins the game (chance_if_a, chance_if_b) and by the seeded odds given
// that it wins (seeded_if_a, seeded_if_b). Quoted as chances_csv quotes.
std::string rooting_csv(const TChancesResult& result, std::span<const std::string> files,
                        std::span<const TEntry> entries, std::span<const std::string> teams);
