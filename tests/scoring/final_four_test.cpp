// The final-four report: every outcome of the last three games with its top
// places, totals and payouts; too many games open, or none, say so.
#include "scoring/final_four.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brackets.h"

namespace {

std::vector<std::string> team_names() {
  std::vector<std::string> out;
  for (int i = 0; i < kTeams; ++i) out.push_back("T" + std::to_string(i));
  return out;
}

// The elite eight decided (T0, T16, T32 and T48 through), three games open;
// A picks T0 to win it all, B T16, C T48.
TPool final_four_pool(const int16 key[][kSlots]) {
  std::vector<TEntry> brackets(3);
  first_team_bracket(brackets[0].picks);
  first_team_bracket(brackets[1].picks);
  carry(brackets[1].picks, 16, kRounds - 1);
  first_team_bracket(brackets[2].picks);
  carry(brackets[2].picks, 48, kRounds - 1);
  const char* last[] = {"ADAMS", "BAKER", "COLE"};
  for (std::size_t i = 0; i < 3; ++i)
    std::snprintf(brackets[i].last_name, kNameSize, "%s", last[i]);
  return TPool("", team_names(), key, brackets, {"ENTRY000.QVR", "ENTRY001.QVR", "ENTRY002.QVR"});
}

TEST(FinalFour, PlaysOutEveryOutcomeOfTheLastThreeGames) {
  TPicks key;
  first_team_key(key, 4);
  TPool pool = final_four_pool(key);
  TPoolRules rules;
  rules.fee_cents = 1000;
  rules.payouts = {6000, 4000};
  pool.set_rules(rules);
  const TFinalFourReport report = final_four_report(pool);
  ASSERT_TRUE(report.ok()) << report.error;
  EXPECT_EQ(report.open, 3);
  ASSERT_EQ(report.outcomes.size(), 8u);
  const struct {
    std::size_t outcome;
    std::string line;
    std::vector<std::string> files;
    std::vector<int> places, totals;
    std::vector<double> cents;
  } cases[] = {
      // A right all through; B and C tied second share the money of 2 and 3.
      {0,
       "T0 over T16, T32 over T48, T0 over T32",
       {"ENTRY000.QVR", "ENTRY001.QVR", "ENTRY002.QVR"},
       {1, 2, 2},
       {192, 144, 144},
       {1800, 600, 600}},
      {7,
       "T16 over T0, T48 over T32, T48 over T16",
       {"ENTRY002.QVR", "ENTRY001.QVR", "ENTRY000.QVR"},
       {1, 2, 3},
       {176, 144, 128},
       {1800, 1200, 0}},
  };
  for (const auto& c : cases) {
    const TFinalFourOutcome& o = report.outcomes[c.outcome];
    EXPECT_EQ(final_four_outcome_line(pool, o), c.line);
    ASSERT_EQ(o.places.size(), c.files.size());
    for (std::size_t i = 0; i < o.places.size(); ++i) {
      EXPECT_EQ(o.places[i].file, c.files[i]);
      EXPECT_EQ(o.places[i].place, c.places[i]);
      EXPECT_EQ(o.places[i].total, c.totals[i]);
      EXPECT_DOUBLE_EQ(o.places[i].payout_cents, c.cents[i]);
    }
  }
  const std::string text = format_final_four(pool, report);
  EXPECT_EQ(text.rfind("3 games open, 8 outcomes:\n\nIf T0 over T16, T32 over T48, T0 over T32:\n"
                       "    1  ADAMS                                      ENTRY000.QVR   192  "
                       "$18.00\n",
                       0),
            0u)
      << text;
}

TEST(FinalFour, SaysWhyWhenMoreThanThreeGamesOrNoneAreOpen) {
  TPicks key;
  first_team_key(key, 3);  // seven open
  EXPECT_EQ(final_four_report(final_four_pool(key)).error,
            "The final-four report plays out the last games when three or fewer are open; 7 are "
            "open.");
  first_team_key(key, kRounds);
  EXPECT_EQ(final_four_report(final_four_pool(key)).error,
            "Every game is decided: the standings are final.");
  // One game open: two outcomes, no payouts without a fee.
  key_with_open(key, {{kRounds - 1, 0}});
  const TFinalFourReport one = final_four_report(final_four_pool(key));
  ASSERT_EQ(one.outcomes.size(), 2u);
  EXPECT_FALSE(one.paid);
  EXPECT_EQ(format_final_four_places(final_four_pool(key), one, one.outcomes[1]).find('$'),
            std::string::npos);
}

}  // namespace
