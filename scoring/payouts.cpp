/*
 * Turns competition places into money: entries are counted per place, the percents of each tied
 * group are pooled and split, and the shares go back in the order the places came in.
 */
#include "scoring/payouts.h"

#include <algorithm>
#include <map>

std::int64_t pot_cents(const TPoolRules& rules, std::size_t entries) {
  return rules.fee_cents * static_cast<std::int64_t>(entries);
}

double place_share_cents(const TPoolRules& rules, double pot, int place, int count) {
  std::int64_t percent = 0;  // hundredths of a percent
  const int paid = static_cast<int>(rules.payouts.size());
  // Places beyond the paid ones add nothing. With payouts of 6000 and 3000, two entries tied at
  // first take 45% of the pot each, and two tied at second take 15% each.
  for (int k = std::max(place, 1); k < place + count && k <= paid; ++k)
    percent += rules.payouts[static_cast<std::size_t>(k - 1)];
  return pot * static_cast<double>(percent) / 10000.0 / count;
}

std::vector<double> payout_cents(const TPoolRules& rules, const std::vector<int>& places) {
  std::map<int, int> tied;  // place -> entries at it
  for (const int p : places) ++tied[p];
  const double pot = static_cast<double>(pot_cents(rules, places.size()));
  std::map<int, double> share;
  for (const auto& [place, count] : tied)
    share[place] = place_share_cents(rules, pot, place, count);
  std::vector<double> out;
  out.reserve(places.size());
  for (const int p : places) out.push_back(share[p]);
  return out;
}
