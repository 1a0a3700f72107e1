// Playing out the open games of the last three rounds: when it runs and the
// order of the cases.
#include "scoring/outcomes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "scoring/scoring_globals.h"
#include "support/brackets.h"

namespace {

using Game = std::pair<int, int>;  // round index, slot
const Game kQ0{3, 0}, kQ1{3, 1}, kQ2{3, 2}, kQ3{3, 3}, kS0{4, 0}, kS1{4, 1}, kF{5, 0};

TEST(OutcomesReady, OnlyWhenTheFirstThreeRoundsAreDecidedAndALaterGameIsOpen) {
  struct Case {
    const char* what;
    std::vector<Game> open;
    int ready;
  };
  const Case cases[] = {
      {"all decided", {}, 0},
      {"a first-round game open", {{0, 5}}, 0},
      {"a second-round game open and the final", {{1, 15}, kF}, 0},
      {"a third-round game open and a semifinal", {{2, 7}, kS1}, 0},
      {"the final open", {kF}, 1},
      {"one quarterfinal open", {kQ3}, 1},
      {"all seven open", {kQ0, kQ1, kQ2, kQ3, kS0, kS1, kF}, 1},
  };
  for (const Case& c : cases) {
    TPicks key;
    key_with_open(key, c.open);
    EXPECT_EQ(perm_outcomes_ready(key), c.ready) << c.what;
  }
}

// The masks of the open games in the order the cases come.
std::vector<std::vector<int>> case_order(const std::vector<Game>& open, TPicks& test_key) {
  short mask[6][32];
  for (auto& row : mask)
    for (auto& m : row) m = -1;
  for (const Game& g : open) mask[g.first][g.second] = 0;
  std::vector<std::vector<int>> order;
  do {
    std::vector<int> digits;
    for (const Game& g : open) digits.push_back(mask[g.first][g.second]);
    order.push_back(digits);
  } while (get_next_test_key(test_key, mask) && order.size() < 1000);
  for (const Game& g : open) EXPECT_EQ(mask[g.first][g.second], 0);  // back to the start
  return order;
}

TEST(OutcomesOrder, ABinaryCounterWithTheFirstOpenGameLowest) {
  TPicks key;
  key_with_open(key, {kS0, kS1, kF});
  const auto order = case_order({kS0, kS1, kF}, key);
  const std::vector<std::vector<int>> expected = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                                  {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(order, expected);
}

TEST(OutcomesOrder, WinnersAreSentOnFromTheFeeders) {
  TPicks key;
  key_with_open(key, {kS0, kS1, kF});
  short mask[6][32];
  for (auto& row : mask)
    for (auto& m : row) m = -1;
  mask[4][0] = 0;
  mask[4][1] = 1;
  mask[5][0] = 1;
  key[4][0] = 0;
  key[4][1] = 32;
  key[5][0] = 0;
  // Next case: S0 goes to its odd feeder; every open game is rebuilt from
  // its feeders as this case sends them on, the final from S1's new winner.
  ASSERT_EQ(get_next_test_key(key, mask), 1);
  EXPECT_EQ(key[4][0], 16);
  EXPECT_EQ(key[4][1], 48);
  EXPECT_EQ(key[5][0], 48);
}

TEST(OutcomesOrder, TwoToTheNumberOfOpenGamesCases) {
  const std::vector<Game> all = {kQ0, kQ1, kQ2, kQ3, kS0, kS1, kF};
  for (std::size_t n = 1; n <= all.size(); ++n) {
    std::vector<Game> open(all.end() - static_cast<long>(n), all.end());
    TPicks key;
    key_with_open(key, open);
    EXPECT_EQ(case_order(open, key).size(), 1u << n) << n << " open";
  }
}

}  // namespace
