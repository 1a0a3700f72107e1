/*
 * Plays out the open games left below a walk state and tabulates what a pick scores in each
 * outcome. After gather_leaf, either coin_outcomes fills masses and slots directly, or
 * leaf_outcomes stores winners from which give_slots derives the slots. pick_points or
 * loser_points then turns the win masks into points, so both need the slots in place.
 */
#include "scoring/chances_leaf.h"

#include <bit>
#include <iterator>

namespace chances_detail {

namespace {

// Team wins game i of the leaf in the outcomes of wins.
void give_slot(TLeafOutcomes& leaf, int i, int8 team, unsigned wins) {
  // Slots start at 1 and slot_of is indexed by team + 1, so a pick of -1 reads entry 0 and gets
  // slot 0.
  const int j = ++leaf.teams[i];
  leaf.team[i][j] = team;
  leaf.wins[i][j] = wins;
  leaf.slot_of[i][team + 1] = static_cast<std::uint8_t>(j);
}

}  // namespace

bool gather_leaf(const TTree& tree, const TWalkState& state, TLeafOutcomes& leaf) {
  leaf.games = 0;
  bool coins = true;
  for (int i = state.next; i < tree.open; ++i) {
    const int g = tree.order[i];
    if (state.winner[g] >= 0) continue;
    leaf.game[leaf.games++] = static_cast<int8>(g);
    // Clearing the lowest bit must leave exactly one: teams 1 and 3 (binary 1010) leave 1000.
    const uint64 rest = tree.candidates[g] & (tree.candidates[g] - 1);
    coins &= rest && !(rest & (rest - 1));  // two teams
  }
  return coins;
}

void leaf_outcomes(const TTree& tree, TWalkState& state, TLeafOutcomes& leaf, double mass) {
  const int g = next_free_game(tree, state);
  if (g < 0) {
    const int o = leaf.lanes++;
    leaf.mass[o] = mass;
    for (int i = 0; i < leaf.games; ++i) leaf.winner[o][i] = state.winner[leaf.game[i]];
    return;
  }
  const int saved_next = state.next;
  int8 path[kRounds];
  for (uint64 left = tree.candidates[g]; left; left &= left - 1) {
    const int team = std::countr_zero(left);
    // The recursion for the team before may have moved state.next on, so each team restarts from
    // the same place.
    state.next = saved_next;
    const double child_mass = mass * winner_odds(tree, state, g, team);
    const int len = play_winner(tree, state, g, team, path);
    leaf_outcomes(tree, state, leaf, child_mass);
    undo_winner(tree, state, path, len);
  }
  state.next = saved_next;
}

void coin_outcomes(const TTree& tree, const TWalkState& state, TLeafOutcomes& leaf, double mass) {
  leaf.lanes = 1 << leaf.games;
  leaf.mass[0] = mass;
  // Word i has bit o set where bit i of o is set: game 1's second team wins lanes 2, 3, 6, 7 and
  // so on.
  constexpr unsigned kSecondWins[] = {0xaaaaaaaa, 0xcccccccc, 0xf0f0f0f0, 0xff00ff00, 0xffff0000};
  static_assert(std::size(kSecondWins) >= kLeafGames);
  const unsigned all = all_lanes(leaf.lanes);
  for (int i = 0; i < leaf.games; ++i) {
    leaf.teams[i] = 0;
    const int g = leaf.game[i];
    const int8 a = static_cast<int8>(std::countr_zero(tree.candidates[g]));
    const int8 b = static_cast<int8>(63 - std::countl_zero(tree.candidates[g]));
    const double pa = winner_odds(tree, state, g, a), pb = winner_odds(tree, state, g, b);
    const int half = 1 << i;
    for (int o = 0; o < half; ++o) {
      // The upper half is made from the lower before that is scaled by pa; swapping the two lines
      // would put both odds into the upper half.
      leaf.mass[o + half] = leaf.mass[o] * pb;
      leaf.mass[o] *= pa;
    }
    give_slot(leaf, i, a, all & ~kSecondWins[i]);
    give_slot(leaf, i, b, all & kSecondWins[i]);
  }
}

void give_slots(TLeafOutcomes& leaf) {
  for (int i = 0; i < leaf.games; ++i) {
    leaf.teams[i] = 0;
    for (int o = 0; o < leaf.lanes; ++o) {
      const int8 team = leaf.winner[o][i];
      // A team without a slot has won no lane before o, so the scan starts there: winners 5, 9, 5
      // give team 5 the mask 101 and team 9 the mask 010. Needs slot_of cleared beforehand.
      if (leaf.slot_of[i][team + 1]) continue;
      unsigned wins = 0;
      for (int p = o; p < leaf.lanes; ++p) wins |= unsigned{leaf.winner[p][i] == team} << p;
      give_slot(leaf, i, team, wins);
    }
  }
}

void pick_points(const TTree& tree, TLeafOutcomes& leaf) {
  for (int i = 0; i < leaf.games; ++i) {
    const int g = leaf.game[i];
    for (int j = 1; j <= leaf.teams[i]; ++j) {
      const int team = leaf.team[i][j];
      leaf.points[i][j] =
          lanes_of(leaf.wins[i][j], tree.uniform ? tree.points[g] : tree.team_points[g][team]);
    }
  }
}

void loser_points(const TTree& tree, const TWalkState& state, TLeafOutcomes& leaf) {
  // The win masks are cut to 2^games lanes, so a table made for another number of games cannot
  // stand even where the game is the same.
  const bool same_lanes = leaf.tables_games == leaf.games;
  leaf.tables_games = leaf.games;
  for (int i = 0; i < leaf.games; ++i) {
    const int g = leaf.game[i];
    const int x = loser_of_game(state.winner, g);
    leaf.above[i] = x < 0 ? kNoEvent : state.winner[x];
    if (same_lanes && leaf.tables_game[i] == g && leaf.tables_above[i] == leaf.above[i]) continue;
    leaf.tables_game[i] = static_cast<int8>(g);
    leaf.tables_above[i] = leaf.above[i];
    for (int j = 1; j <= 2; ++j) {
      const int team = leaf.team[i][j], other = leaf.team[i][3 - j];
      const int plain = tree.points[g] + loser_bonus(tree, g, team, other, false);
      const int right = tree.points[g] + loser_bonus(tree, g, team, other, true);
      leaf.own_points[i][j] = lanes_of(leaf.wins[i][j], static_cast<int16>(plain));
      leaf.own_points[i][3 + j] = right == plain
                                      ? leaf.own_points[i][j]
                                      : lanes_of(leaf.wins[i][j], static_cast<int16>(right));
    }
    if (leaf.above[i] == kNoEvent) continue;
    const auto bonus = [&](int t, bool picked) {
      return lanes_of(leaf.wins[i][t], static_cast<int16>(loser_bonus(tree, x, leaf.above[i],
                                                                      leaf.team[i][t], picked)));
    };
    // j is the slot picked here, 0 for none, and counts as the right loser only in lanes that team
    // wins. Slot 2 with right 1 goes to 6 + 3 + 2 = 11, from own_points 5 plus the bonus.
    for (int j = 0; j <= 2; ++j) {
      const TLanes above = sum_lanes(bonus(1, j == 1), bonus(2, j == 2));
      for (int right = 0; right < 2; ++right)
        leaf.own_points[i][6 + 3 * right + j] = sum_lanes(leaf.own_points[i][3 * right + j], above);
    }
  }
}

}  // namespace chances_detail
