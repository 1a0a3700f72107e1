/*
 * Copies a run's results into the globals; without played-out outcomes, winner_list keeps its
 * earlier marks.
 */
#include "scoring/scoring_globals.h"

#include <cstring>

#include "scoring/standings_page.h"

std::int16_t max_score = 0;
std::int16_t winner_list[kMaxEntries] = {};
std::int16_t NoOfPages = 0;

void keep_run_globals(const TScoringRun& run, bool outcomes) {
  max_score = run.max_score;
  if (outcomes) std::memcpy(winner_list, run.winner_list, sizeof winner_list);
}

void keep_standings_pages(int entries) {
  // Rounds up: at 50 a page, 51 entries give (51 + 49) / 50 = 2.
  NoOfPages = static_cast<std::int16_t>((entries + kLinesPerPage - 1) / kLinesPerPage);
}
