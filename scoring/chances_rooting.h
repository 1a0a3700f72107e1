// The rooting guide of the chances engine: the next games to be played (the
// open games whose two teams are known) and how the outcomes the walk counts
// together split between the winners of each.
//
// A subtree of the walk has its games above decided and, within each of its
// undecided parts, every game still free: a next game not yet decided there
// is won by either team in exactly half of the subtree's outcomes. By the
// seeds, its first team wins with the probability that it wins given that the
// highest undecided game above it (u) is lost to the team that won the game
// above u; that comes from the odds of u's winners with the next game's
// winner fixed, worked out once for the run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scoring/chances.h"
#include "scoring/chances_tree.h"

namespace chances_detail {

// At most one next game per first-round game.
constexpr int kMaxNextGames = kTeams / 2;

struct TNextGames {
  TNextGames() { std::fill(index, index + kGames, int8{-1}); }
  int count = 0;
  int8 game[kMaxNextGames] = {};
  int8 team[kMaxNextGames][2] = {};    // the team from the upper feeder, then the lower
  double odds[kMaxNextGames][2] = {};  // seeded probability that each wins
  int8 index[kGames] = {};             // k of a next game, else -1
  // The games from next game k up to the root of its tree (the final, or a
  // game below one the key decides): chain_length[k] of them.
  int8 chain[kMaxNextGames][kRounds] = {};
  int8 chain_length[kMaxNextGames] = {};
  // beat[k][x][l][w]: seeded probability that team w beats the winner of the
  // game l levels above next game k, given that team[k][x] won game k.
  std::vector<double> beat;
  double beat_given(int k, int x, int level, int w) const {
    return beat[((static_cast<size_t>(k) * 2 + x) * kRounds + level) * kTeams + w];
  }
};

void make_next_games(const TTree& tree, TNextGames& next);

// How the outcomes of a subtree of the walk split between the teams of each
// next game: halves[k] halves of them go to the first team (0, 1 or 2), and
// the share seeded[k] of their seeded probability.
struct TSplit {
  std::uint8_t halves[kMaxNextGames];
  double seeded[kMaxNextGames];
};

void split_outcomes(const TNextGames& next, const TWalkState& state, TSplit& split);
// The split once next game k, undecided in the subtree, is won by team.
inline void fix_winner(const TNextGames& next, int k, int team, TSplit& split) {
  // Without a branch: which team wins is as good as a coin flip to the CPU.
  const int first = next.team[k][0] == team;
  split.halves[k] = static_cast<std::uint8_t>(2 * first);
  split.seeded[k] = first;
}

// The next games as the result gives them.
std::vector<TNextGame> next_game_list(const TNextGames& next);

// An entry's guide from an exact run: first_if_a[k] of its firsts (alone or
// tied) came with the first team of next game k winning; mass[2k] and
// mass[2k + 1] are the seeded probabilities of its firsts with either team.
void exact_rooting(const TTree& tree, const TNextGames& next, const uint64* first_if_a,
                   uint64 firsts, const double* mass, std::vector<TRootingChance>& out);

// An entry's guide from the two samplings: the firsts with the first team
// winning and all the firsts of each, and the draws in which each first
// team won (drawn_if_a[k] of samples).
struct TSampledFirsts {
  const uint64* first_if_a = nullptr;
  uint64 firsts = 0;
  const uint64* drawn_if_a = nullptr;
};
void sampled_rooting(const TNextGames& next, uint64 samples, const TSampledFirsts& uniform,
                     const TSampledFirsts& seeded, std::vector<TRootingChance>& out);

}  // namespace chances_detail
