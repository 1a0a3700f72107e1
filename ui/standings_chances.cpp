#include "ui/standings_chances.h"

#include <algorithm>
#include <cmath>

#include "scoring/always_ahead.h"
#include "sys/processors.h"

bool panel_chances_exact(int open_games, std::size_t entries, int threads, double exact_work) {
  if (open_games > kMaxPlaceGames) return false;
  return std::ldexp(static_cast<double>(entries + kPanelOutcomeCost), open_games) <=
         exact_work * std::max(threads, 1);
}

std::vector<int> always_ahead(const int16 key[][kSlots], const TPoolStandings& standings,
                              const TChancesResult* chances) {
  std::vector<int> ahead;
  if (standings.rules.bonus != TBonus::None) return ahead;  // the lead counts points only
  const auto& entries = standings.entries;
  ahead.assign(entries.size(), -1);
  int leader = 0;
  for (const TPoolEntry& e : entries) leader = std::max(leader, e.score.total);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TPoolEntry& e = entries[i];
    if (e.can_win == TCanWin::Yes) continue;
    if (chances && i < chances->entries.size() &&
        chances->entries[i].won_alone + chances->entries[i].tied_first > 0)
      continue;
    // An entry that cannot reach the leader's points now needs no search.
    if (e.score.total + e.score.remaining < leader) continue;
    // Only one with more points now can be ahead in every outcome: in the
    // outcome where its open picks all lose it gains nothing more. They are
    // ranked above, the leaders first.
    for (std::size_t c = 0; c < entries.size() && entries[c].score.total > e.score.total; ++c) {
      if (least_lead(key, entries[c].entry.picks, e.entry.picks, standings.rules.points) > 0) {
        ahead[i] = c;
        break;
      }
    }
  }
  return ahead;
}

TChancesResult panel_chances(const int16 key[][kSlots], const TPoolStandings& standings,
                             const std::atomic<bool>* stop, int threads, bool every_outcome,
                             double exact_work) {
  std::vector<TEntry> ranked;
  ranked.reserve(standings.entries.size());
  for (const TPoolEntry& e : standings.entries) ranked.push_back(e.entry);
  TChancesOptions options;
  options.threads = threads > 0 ? threads : usable_processors();
  options.rules = standings.rules;
  options.rooting = false;
  options.cancel = stop;
  // The Exp. column: the expected winnings of a pool that pays out, worked
  // out once (the pass over every outcome keeps those of the pass before).
  options.expected = !every_outcome;
  options.real_total = standings.real_total;
  if (every_outcome) {
    options.places = false;
  } else if (!panel_chances_exact(kGames - decided_games(key), ranked.size(), options.threads,
                                  exact_work)) {
    options.force_sampling = true;
    options.samples = kPanelSamples;
  }
  return compute_chances(key, ranked, options);
}

void keep_expected(const TChancesResult& from, TChancesResult& to) {
  to.payouts = from.payouts;
  to.payouts_exact = from.payouts_exact;
  to.payout_outcomes = from.payout_outcomes;
  for (std::size_t i = 0; i < to.entries.size() && i < from.entries.size(); ++i) {
    to.entries[i].expected = from.entries[i].expected;
    to.entries[i].seeded_expected = from.entries[i].seeded_expected;
  }
}

bool panel_settles_later(const TChancesResult& sampled, std::size_t entries, int threads,
                         double exact_work) {
  if (sampled.exact || sampled.cancelled || sampled.entries.empty() ||
      sampled.open_games > kMaxExactGames)
    return false;
  return std::ldexp(static_cast<double>(entries + kPanelOutcomeCost), sampled.open_games) <=
         kPanelSettleWork * exact_work * std::max(threads, 1);
}
