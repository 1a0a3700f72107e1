// Entries tied on points ranked by their guess of the final's total, their
// places, and the pot paid out by place with ties sharing.
#include "scoring/tie_breaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "scoring/payouts.h"

namespace {

TPoolRules final_total() {
  TPoolRules rules;
  rules.tie_breaker = TTieBreaker::FinalTotal;
  return rules;
}

// The places of entries (total, guess) against the real total, ranked as
// the standings rank them.
std::vector<int> places_of(const TPoolRules& rules, std::vector<std::pair<int, int>> entries,
                           int real_total) {
  std::vector<TRankedTotal> ranked;
  for (const auto& [total, guess] : entries)
    ranked.push_back({total, tie_rank(rules, guess, real_total)});
  std::stable_sort(ranked.begin(), ranked.end(), [](const TRankedTotal& a, const TRankedTotal& b) {
    return a.total != b.total ? a.total > b.total : a.tie_rank < b.tie_rank;
  });
  return competition_places(ranked);
}

TEST(TieBreaker, TiedTotalsAreRankedByTheGuess) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> entries;  // total, guess (-1: none), best first
    int real_total;
    std::vector<int> places;
    bool by_rules = true;  // false: no tie-breaker in the rules
  } cases[] = {
      {"the nearest guess first", {{90, 150}, {90, 140}, {80, 143}}, 143, {1, 2, 3}},
      {"over and under by the same stay tied", {{90, 146}, {90, 140}, {90, 150}}, 143, {1, 1, 3}},
      {"no guess after every guess", {{90, 100}, {90, -1}, {90, -1}, {70, 143}}, 143, {1, 2, 2, 4}},
      {"a guess below 0 is none", {{90, 0}, {90, -1}}, 9999, {1, 2}},
      {"the real total not known yet", {{90, 150}, {90, 140}, {90, -1}}, -1, {1, 1, 1}},
      {"points first", {{91, 0}, {90, 143}}, 143, {1, 2}},
      {"no tie-breaker", {{90, 150}, {90, 143}, {80, 143}}, 143, {1, 1, 3}, false},
  };
  for (const auto& c : cases) {
    const TPoolRules rules = c.by_rules ? final_total() : TPoolRules{};
    EXPECT_EQ(places_of(rules, c.entries, c.real_total), c.places) << c.what;
  }
}

TEST(Payouts, PlacesShareThePotWithTiesSharingEqually) {
  TPoolRules rules;
  rules.fee_cents = 1000;
  rules.payouts = {5000, 3000, 2000};
  const struct {
    const char* what;
    std::vector<int> places;
    std::vector<double> cents;
  } cases[] = {
      {"one a place", {1, 2, 3, 4}, {2000, 1200, 800, 0}},
      {"a tie across the second and third", {1, 2, 2, 4}, {2000, 1000, 1000, 0}},
      {"a tie across the last paid place", {1, 2, 3, 3}, {2000, 1200, 400, 400}},
      {"all tied first", {1, 1, 1}, {1000, 1000, 1000}},
      {"places in any order", {3, 1, 2}, {600, 1500, 900}},
      {"fewer entries than paid places", {1}, {500}},
  };
  for (const auto& c : cases) {
    const std::vector<double> got = payout_cents(rules, c.places);
    ASSERT_EQ(got.size(), c.cents.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.cents[i]) << c.what;
  }
  EXPECT_EQ(pot_cents(rules, 1000), 1000000);
  // Shares that do not come out in whole cents still add up to the pot.
  const std::vector<double> thirds = payout_cents(rules, {1, 1, 1, 4, 4, 4, 4});
  EXPECT_NEAR(std::accumulate(thirds.begin(), thirds.end(), 0.0), 7000.0, 1e-6);
  EXPECT_NEAR(thirds[0], 7000.0 / 3, 1e-9);
  // No fee, no money.
  EXPECT_EQ(payout_cents(TPoolRules{}, {1, 2}), (std::vector<double>{0, 0}));
}

}  // namespace
