// The final-four report: when three or fewer games are open, the top places
// of the pool under each way the rest can go, with their totals and payouts.
#pragma once

#include <string>
#include <vector>

#include "scoring/pool.h"

inline constexpr int kFinalFourMostOpen = 3;
inline constexpr int kFinalFourPlaces = 3;  // places shown, or the paid ones when more

struct TFinalFourPlace {
  int place = 0;
  std::string name;  // "Last, First"
  std::string file;
  int total = 0;
  double payout_cents = 0;
};

struct TFinalFourOutcome {
  // The winners of the open games in game order, each over its loser: team
  // indices.
  std::vector<int> winners;
  std::vector<int> losers;
  std::vector<TFinalFourPlace> places;  // every entry placed within the places shown
};

struct TFinalFourReport {
  int open = 0;       // games open in the key
  std::string error;  // why there is no report (too many open, bad settings)
  bool paid = false;  // the rules have a fee: payouts shown
  std::vector<TFinalFourOutcome> outcomes;
  bool ok() const { return error.empty(); }
};

// Plays out every outcome of the open games of pool's key (at most
// kFinalFourMostOpen of them, else the report holds why not).
TFinalFourReport final_four_report(const TPool& pool);

// One outcome as a line: "Alpha over Beta, Gamma over Delta".
std::string final_four_outcome_line(const TPool& pool, const TFinalFourOutcome& outcome);
// The report as text, one block an outcome, for the batch driver and the
// window's details.
std::string format_final_four(const TPool& pool, const TFinalFourReport& report);
// One outcome's places as text.
std::string format_final_four_places(const TPool& pool, const TFinalFourReport& report,
                                     const TFinalFourOutcome& outcome);
