// The work items of an exact run, made one by one by their number, and the
// seeded sums that add up to the same bits in any order: what lets a run be
// split over any number of machines and merged back into the figures of one
// run (chances_shard_test.cpp holds the merges).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "scoring/chances_fixed.h"
#include "scoring/chances_part.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"

namespace {

using chances_detail::make_items;
using chances_detail::make_tree;
using chances_detail::TFixedSum;
using chances_detail::TItem;
using chances_detail::TItems;
using chances_detail::TSlice;
using chances_detail::TTree;
using chances_detail::TWalkState;

std::vector<int> teams_of(const TItem& item) {
  return {item.teams, item.teams + item.count};
}

// The outcomes under an item: 2^(open games it leaves open).
std::uint64_t outcomes_under(const TTree& tree, const TItem& item) {
  TWalkState state;
  chances_detail::start_walk(tree, state);
  chances_detail::int8 path[kRounds];
  for (int i = 0; i < item.count; ++i)
    chances_detail::play_winner(tree, state, chances_detail::next_free_game(tree, state),
                                item.teams[i], path);
  return std::uint64_t{1} << (tree.open - state.decided);
}

TEST(ChancesItems, EachItemByItsNumberIsTheOneTheSplitMakes) {
  std::mt19937 rng(1701);
  for (int open : {0, 1, 5, 9, 14, 20}) {
    for (bool ahead : {false, true}) {
      const TKey key = ahead ? random_key_ahead_of_order(rng, open) : random_key(rng, open);
      const auto tree = std::make_unique<TTree>();
      make_tree(key.picks, *tree);
      for (std::uint64_t target : {1, 16, 300, 1 << 14, 1 << 22}) {
        if (target > std::uint64_t{1} << 16 && open > 14) continue;  // a million items or so
        const std::string what = std::to_string(open) + " open" + (ahead ? " ahead" : "") +
                                 ", target " + std::to_string(target);
        const std::vector<TItem> split = make_items(*tree, target);
        const TItems items(*tree, target);
        ASSERT_EQ(items.count(), split.size()) << what;
        std::uint64_t outcomes = 0;
        for (std::uint64_t i = 0; i < items.count(); ++i) {
          ASSERT_EQ(teams_of(items.item(i)), teams_of(split[i])) << what << ", item " << i;
          outcomes += outcomes_under(*tree, split[i]);
        }
        // The items share out every outcome once.
        EXPECT_EQ(outcomes, std::uint64_t{1} << tree->open) << what;
        // Slices take every item once.
        for (int count : {1, 3, 8}) {
          std::vector<int> taken(items.count(), 0);
          for (int k = 1; k <= count; ++k) {
            const TSlice slice{k, count};
            for (size_t i = 0; i < slice.size(items.count()); ++i) {
              ASSERT_TRUE(slice.holds(slice.item(i)));
              ++taken[slice.item(i)];
            }
          }
          EXPECT_EQ(std::count(taken.begin(), taken.end(), 1),
                    static_cast<std::ptrdiff_t>(taken.size()))
              << what << ", " << count << " slices";
        }
      }
    }
  }
}

TEST(ChancesItems, TheItemsComeNearTheirTargetAtEverySize) {
  // 31 open games after the first round: the items of the final (32), of
  // the semifinals and up (512), of the quarterfinals and up (32768).
  TKey key;
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < kSlots; ++j) key.picks[r][j] = r == 0 && j < 32 ? 2 * j : -1;
  const auto tree = std::make_unique<TTree>();
  make_tree(key.picks, *tree);
  ASSERT_EQ(tree->open, 31);
  EXPECT_EQ(TItems(*tree, 1).count(), 32u);
  EXPECT_EQ(TItems(*tree, 1024).count(), 512u);
  EXPECT_EQ(TItems(*tree, 20000).count(), 32768u);
  EXPECT_EQ(TItems(*tree, std::uint64_t{1} << 40).count(), std::uint64_t{1} << 31);
  // Item numbers far into a large split.
  const TItems every(*tree, std::uint64_t{1} << 40);
  const std::uint64_t last = every.count() - 1;
  EXPECT_EQ(outcomes_under(*tree, every.item(last)), 1u);
  EXPECT_EQ(every.item(last).count, every.item(0).count);
}

TEST(ChancesFixedSum, AnyOrderGivesTheSameBitsAndTinyOddsStay) {
  std::mt19937_64 rng(3);
  std::vector<double> values;
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 2000; ++i) values.push_back(std::ldexp(unit(rng), -(i % 260)) / 2000);
  values.push_back(std::ldexp(1.0, -257));  // the odds of one outcome of 63 games, at the least
  TFixedSum forward;
  for (double v : values) forward.add(v);
  long double plain = 0;
  for (double v : values) plain += v;
  for (int round = 0; round < 5; ++round) {
    std::shuffle(values.begin(), values.end(), rng);
    // Added one by one, or in two sums added together.
    TFixedSum a, b;
    for (size_t i = 0; i < values.size(); ++i) (i % 2 ? a : b).add(values[i]);
    a.add(b);
    EXPECT_EQ(a, forward);
  }
  EXPECT_NEAR(forward.value(), static_cast<double>(plain), 1e-15 * static_cast<double>(plain));
  TFixedSum tiny;
  tiny.add(std::ldexp(1.0, -257));
  EXPECT_EQ(tiny.value(), std::ldexp(1.0, -257));
  EXPECT_TRUE(TFixedSum().zero());
  for (const TFixedSum& sum : {forward, tiny, TFixedSum()}) {
    TFixedSum back;
    ASSERT_TRUE(back.parse_hex(sum.hex())) << sum.hex();
    EXPECT_EQ(back, sum);
  }
  TFixedSum bad;
  EXPECT_FALSE(bad.parse_hex(""));
  EXPECT_FALSE(bad.parse_hex("12g"));
  EXPECT_FALSE(bad.parse_hex(std::string(81, '1')));
}

}  // namespace
