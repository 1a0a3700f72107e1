#include "scoring/payouts.h"

#include <map>

std::int64_t pot_cents(const TPoolRules& rules, std::size_t entries) {
  return rules.fee_cents * static_cast<std::int64_t>(entries);
}

std::vector<double> payout_cents(const TPoolRules& rules, const std::vector<int>& places) {
  std::map<int, int> tied;  // place -> entries at it
  for (const int p : places) ++tied[p];
  const double pot = static_cast<double>(pot_cents(rules, places.size()));
  std::map<int, double> share;
  for (const auto& [place, count] : tied) {
    std::int64_t percent = 0;  // hundredths of a percent
    for (int k = place; k < place + count; ++k)
      if (k >= 1 && k <= static_cast<int>(rules.payouts.size()))
        percent += rules.payouts[static_cast<std::size_t>(k - 1)];
    share[place] = pot * static_cast<double>(percent) / 10000.0 / count;
  }
  std::vector<double> out;
  out.reserve(places.size());
  for (const int p : places) out.push_back(share[p]);
  return out;
}
