/*
 * Scores every entry against a key, sorts the caller's vector best first and gives each entry its
 * place and payout. Places and payouts are worked out from the sorted order and written back by
 * index, so nothing may reorder the entries in between.
 */
#include "scoring/pool_ranking.h"

#include <algorithm>
#include <cstring>

#include "scoring/payouts.h"
#include "scoring/rules_score.h"
#include "scoring/tie_breaker.h"

void score_and_rank(std::vector<TPoolEntry>& entries, const TPoolRules& rules,
                    const int16 key[][kSlots], int real_total) {
  for (TPoolEntry& e : entries) {
    int16 picks[kRounds][kSlots];
    std::memcpy(picks, e.entry.picks, sizeof picks);
    e.score = score_picks(rules, picks, key);
    e.tie_rank = tie_rank(rules, e.entry.tie_break, real_total);
  }
  std::sort(entries.begin(), entries.end(), [](const TPoolEntry& a, const TPoolEntry& b) {
    if (a.score.total != b.score.total) return a.score.total > b.score.total;
    // The lower tie rank goes first. Names and then the file name only settle the listing of
    // entries that are still equal.
    if (a.tie_rank != b.tie_rank) return a.tie_rank < b.tie_rank;
    if (const int c = std::strcmp(a.entry.last_name, b.entry.last_name)) return c < 0;
    if (const int c = std::strcmp(a.entry.first_name, b.entry.first_name)) return c < 0;
    return a.file_name < b.file_name;
  });
  std::vector<TRankedTotal> ranked;
  ranked.reserve(entries.size());
  // Only the total and tie rank are handed on, so the names that ordered tied entries cannot
  // separate their places or payouts.
  for (const TPoolEntry& e : entries) ranked.push_back({e.score.total, e.tie_rank});
  const std::vector<int> places = competition_places(ranked);
  const std::vector<double> payouts = payout_cents(rules, places);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].place = places[i];
    entries[i].payout_cents = payouts[i];
  }
}
