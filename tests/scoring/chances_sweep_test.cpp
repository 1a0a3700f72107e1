// The places sweep node by node: at every node where it reads places off a
// count of the totals (every game decided, or the last one or two free games
// left), what it finds for each group followed equals a plain count over the
// node's outcomes, so that a wrong count at a few nodes cannot hide behind
// the best and worst places of the whole run.
#include "scoring/chances_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "scoring/chances_groups.h"
#include "scoring/chances_pools.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"
#include "scoring/entry_score.h"
#include "scoring/rules_score.h"

namespace {

using namespace chances_detail;

// Every completion of winners (by game, -1 where open) in turn, first round
// first: each game's winner one of the winners of its feeders.
template <typename F>
void each_outcome(int8 (&winners)[kGames], int from, F&& f) {
  int g = from;
  while (g < kGames && winners[g] >= 0) ++g;
  if (g == kGames) {
    f();
    return;
  }
  const int r = game_round(g);
  const int slot = g - game_id(r, 0);
  const int a = r == 0 ? 2 * slot : winners[game_id(r - 1, 2 * slot)];
  const int b = r == 0 ? 2 * slot + 1 : winners[game_id(r - 1, 2 * slot + 1)];
  for (int team : {a, b}) {
    winners[g] = static_cast<int8>(team);
    each_outcome(winners, g + 1, f);
  }
  winners[g] = -1;
}

// The competition place of every entry for the winners of every game.
std::vector<int> plain_places(const int8* winners, const std::vector<TEntry>& entries,
                              const TPoolRules& rules) {
  int16 key[kRounds][kSlots];
  clear_picks(key);
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) key[r][j] = winners[game_id(r, j)];
  std::vector<int> totals;
  for (TEntry e : entries) totals.push_back(score_picks(rules, e.picks, key).total);
  std::vector<int> places;
  for (int t : totals)
    places.push_back(1 + static_cast<int>(std::count_if(totals.begin(), totals.end(),
                                                        [t](int u) { return u > t; })));
  return places;
}

struct TNodeCounts {
  int nodes[3] = {};  // by games left at the node: 0, 1, 2
  int checked = 0;    // places compared
};

// Sweeps every item of the pool, each node checked against the plain count.
void check_every_node(const TKey& key, const std::vector<TEntry>& entries, const std::string& what,
                      TNodeCounts& seen, const TPoolRules& rules = {}) {
  auto tree = std::make_unique<TTree>();
  make_tree(key.picks, *tree, rules);
  TGroups groups;
  make_groups(*tree, entries, groups);
  std::atomic<bool> stop{false};
  TPlaceSweep sweep(*tree, groups, nullptr, &stop);
  sweep.on_node = [&](const TPlaceSweep::TNodePlaces& node) {
    int8 winners[kGames];
    std::copy(node.winner, node.winner + kGames, winners);
    const int left = static_cast<int>(std::count(winners, winners + kGames, int8{-1}));
    ASSERT_LE(left, 2) << what;
    ++seen.nodes[left];
    std::vector<int> best(groups.count, INT_MAX), worst(groups.count, 0);
    each_outcome(winners, 0, [&] {
      const std::vector<int> places = plain_places(winners, entries, rules);
      for (size_t i = 0; i < entries.size(); ++i) {
        const int g = groups.group_of_entry[i];
        best[g] = std::min(best[g], places[i]);
        worst[g] = std::max(worst[g], places[i]);
      }
    });
    for (const TPlaceSweep::TNodeGroup& found : node.groups) {
      const std::string where = what + ", group " + std::to_string(found.group) + ", " +
                                std::to_string(left) + " games left";
      if (found.for_worst) {
        EXPECT_EQ(found.worst, worst[found.group]) << where;
      }
      if (found.for_best) {
        EXPECT_EQ(found.best, best[found.group]) << where;
      }
      seen.checked += found.for_worst + found.for_best;
    }
  };
  std::vector<int> best(groups.count, INT_MAX), worst(groups.count, 0);
  for (const TItem& item : make_items(*tree, 16)) ASSERT_TRUE(sweep.sweep(item, best, worst));
}

TEST(PlacesSweep, EveryNodeCountsAsThePlainCount) {
  const struct {
    const char* what;
    int open;
    bool ahead;  // the key entered ahead of order
    TPoolMix mix;
  } cases[] = {
      {"a mixed pool", 8, false, {.entries = 14, .clones = 0.3, .one_pick = 0.1, .empty = 0.1}},
      {"many ties", 9, false, {.entries = 16, .clones = 0.4, .accuracy = 1.0}},
      {"holes", 10, false, {.entries = 12, .clones = 0.2, .holes = 0.3}},
      {"ahead of order", 9, true, {.entries = 14, .clones = 0.2, .one_pick = 0.1}},
      {"ahead of order, many ties", 10, true, {.entries = 16, .clones = 0.4, .accuracy = 1.0}},
  };
  TNodeCounts seen;
  for (const auto& c : cases) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      std::mt19937 rng(seed * 48271 + static_cast<unsigned>(c.open));
      const TKey key = c.ahead ? random_key_ahead_of_order(rng, c.open) : random_key(rng, c.open);
      const std::vector<TEntry> entries = random_entries(rng, key, c.mix);
      check_every_node(key, entries, std::string(c.what) + ", seed " + std::to_string(seed), seen);
      // Points by the team picked: the last games count each team's own.
      TPoolRules seed_times;
      seed_times.bonus = TBonus::SeedTimes;
      check_every_node(key, entries, std::string(c.what) + ", seed-times, " + std::to_string(seed),
                       seen, seed_times);
    }
  }
  // Each way of reading places off is met many times.
  for (int left = 0; left < 3; ++left) EXPECT_GE(seen.nodes[left], 20) << left << " games left";
  EXPECT_GE(seen.checked, 1000);
}

}  // namespace
