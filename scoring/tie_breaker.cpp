/*
 * Turns guesses into ranks, then ranked entries into places.
 */
#include "scoring/tie_breaker.h"

#include <cstdlib>

int tie_rank(const TPoolRules& rules, int guess, int real_total) {
  if (rules.tie_breaker != TTieBreaker::FinalTotal || real_total < 0) return 0;
  // Behind every guess as long as no distance exceeds kMaxTieBreak.
  if (guess < 0) return kMaxTieBreak + 1;
  return std::abs(guess - real_total);
}

std::vector<int> competition_places(const std::vector<TRankedTotal>& ranked) {
  std::vector<int> places(ranked.size());
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const bool tied = i > 0 && ranked[i].total == ranked[i - 1].total &&
                      ranked[i].tie_rank == ranked[i - 1].tie_rank;
    // Copying the place carries it through a longer tie, while i + 1 counts everyone ahead.
    places[i] = tied ? places[i - 1] : static_cast<int>(i) + 1;
  }
  return places;
}
