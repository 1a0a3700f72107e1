#include "scoring/chances_place_bound.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "scoring/chances_hot_loops.h"

namespace chances_detail {

namespace {

// The tally counts a need by the open game it is in and a code: the team that
// must win, or kLoses + the team that must not.
constexpr int kLoses = 64;
constexpr int kCodes = 128;
constexpr int8 kNotOpen = -2;
constexpr int8 kNoNeed = -1;
// A need is kept as its open game, plus this where the team the group picked
// there must win (else e's team must not).
constexpr int8 kWinsNeed = 64;
// Copies of the tally, side by side, so that the adds of slots in turn do
// not wait on each other.
constexpr int kBanks = 2;
// Needs are looked for in the highest open game of each branch and at most
// the two rounds below it: deeper ones seldom tell more.
constexpr int kNeedDepth = 2;

// The needs of open game h (pts, e's pick y) for the slots whose need is not
// found yet. chain: what f's team x losing there costs f, kept for the games
// below. In the highest open game of a branch (Top) x losing costs f only the
// game's points; below it (not Top) up_row and up_chain are those of the game
// above. The masks are 0 or -1, so that the loop runs without branches on
// bytes.
template <bool Top>
QV_INLINE_LOOP void needs_of_game(const int8* __restrict row, const int8* __restrict up_row,
                                  const int8* __restrict up_chain, int8 y, int8 y_up, int8 pts,
                                  int8 h, const int8* __restrict slack, int8* __restrict chain,
                                  int8* __restrict need_game, int8* __restrict need_code,
                                  int count) {
  const int8 e_live = static_cast<int8>(-((y >= 0) & (Top || y != y_up)));
  for (int k = 0; k < count; ++k) {
    const int8 x = row[k];
    const int8 live = static_cast<int8>(-(x >= 0));
    const int8 other = static_cast<int8>(-(x != y));
    int8 c = static_cast<int8>(pts & live & other);
    int8 with_e = static_cast<int8>(pts + c);
    if constexpr (Top) {
      chain[k] = c;
    } else {
      const int8 up = up_row[k];
      const int8 same_up = static_cast<int8>(-(up == x));
      with_e = static_cast<int8>(with_e + (up_chain[k] & -(up != y)));
      c = static_cast<int8>(c + (up_chain[k] & live & same_up));
      chain[k] = c;
    }
    const int8 s = slack[k];
    const int8 wins = static_cast<int8>(live & -(c >= s));
    const int8 loses = Top ? int8{0} : static_cast<int8>(e_live & other & -(with_e >= s));
    const int8 was = need_game[k];
    const int8 take = static_cast<int8>(-(was == kNoNeed) & (wins | loses));
    need_game[k] = static_cast<int8>((take & (h | (wins & kWinsNeed))) | (~take & was));
    const int8 code = static_cast<int8>((wins & x) | (~wins & (kLoses + y)));
    need_code[k] = static_cast<int8>((take & code) | (~take & need_code[k]));
  }
}

}  // namespace

TPassBound::TPassBound(const TTree& tree, int groups) : tree_(tree) {
  // The needs are worked out in bytes: what a need costs (a game's points for
  // f's pick and for e's, and those of the games above it down to which needs
  // are looked for) must fit in one. The rounds below the highest open game
  // go as deep as that allows.
  need_depth_ = -1;
  for (int depth = kNeedDepth; depth >= 0 && tree.uniform && need_depth_ < 0; --depth) {
    int most_cost = 0;
    for (int g = 0; g < kGames; ++g) {
      int cost = 2 * tree.points[g];
      for (int up = g, i = 0; i < depth && up != kFinal; ++i) {
        up = parent_game(up);
        cost += tree.points[up];
      }
      most_cost = std::max(most_cost, cost);
    }
    if (most_cost <= 127) need_depth_ = depth;
  }
  slack_.resize(groups);
  chain_.resize(static_cast<size_t>(tree.open) * groups);
  need_game_.resize(groups);
  need_code_.resize(groups);
  tally_.assign(static_cast<size_t>(kBanks) * tree.open * kCodes, 0);
}

int TPassBound::reach(const TWalkState& state) {
  int most = 0;
  for (int h = 0; h < tree_.open; ++h) {
    const int g = tree_.open_game[h];
    if (state.winner[g] >= 0) continue;
    // Games are in order from the final down: the game above comes first.
    if (g != kFinal && state.winner[parent_game(g)] < 0) {
      const int up = tree_.open_index[parent_game(g)];
      reach_[h] = reach_[up];
      below_[h] = below_[up] + 1;
    } else {
      reach_[h] = 2 * tree_.game_most[g];
      below_[h] = 0;
    }
    most = std::max(most, reach_[h]);
  }
  return most;
}

QV_HOT_LOOPS void TPassBound::find_needs(const TPassSlots& slots, const int8* mine,
                                         const TWalkState& state, int least_sigma) {
  const int count = slots.count;
  int8* slack = slack_.data();
  int8* need_game = need_game_.data();
  int8* need_code = need_code_.data();
  const int16* __restrict sigma = slots.sigma;
  const int16* __restrict tau = slots.tau;
  for (int k = 0; k < count; ++k) {
    const int16 s = sigma[k];
    const int16 open = static_cast<int16>(-(s > 0) & -(tau[k] >= 0));
    const int16 high = static_cast<int16>(-(s > 127)), low = static_cast<int16>(-(s < -128));
    slack[k] = static_cast<int8>((high & 127) | (low & -128) | (~(high | low) & s));
    need_game[k] = static_cast<int8>(kNotOpen - open);
  }
  // With games worth more than a byte can add up, or points by the team
  // picked (need_depth_ < 0), no group is held to a need: the bound is then
  // every slot that can pass e.
  const bool needs = need_depth_ >= 0;
  for (int h = 0; h < tree_.open && needs; ++h) {
    const int g = tree_.open_game[h];
    if (state.winner[g] >= 0 || reach_[h] < least_sigma || below_[h] > need_depth_) continue;
    const int8* row = slots.picks + static_cast<size_t>(h) * slots.stride;
    const int8 pts = static_cast<int8>(tree_.points[g]);
    int8* chain = chain_.data() + static_cast<size_t>(h) * count;
    if (g != kFinal && state.winner[parent_game(g)] < 0) {
      const int up = tree_.open_index[parent_game(g)];
      needs_of_game<false>(row, slots.picks + static_cast<size_t>(up) * slots.stride,
                           chain_.data() + static_cast<size_t>(up) * count, mine[h], mine[up], pts,
                           static_cast<int8>(h), slack, chain, need_game, need_code, count);
    } else {
      needs_of_game<true>(row, nullptr, nullptr, mine[h], -1, pts, static_cast<int8>(h), slack,
                          chain, need_game, need_code, count);
    }
  }
  // The slots without a need, then those with one, found eight at a time by
  // the sign bits of their need games (in the order of the bytes of a
  // little-endian word) and tallied by need in kBanks copies of
  // the tally in turn, so that the adds do not wait on each other.
  const int16* __restrict weight = slots.weight;
  int free_weight = 0;
  for (int k = 0; k < count; ++k) free_weight += -(need_game[k] == kNoNeed) & weight[k];
  free_weight_ = free_weight;
  int* tally = tally_.data();
  int listed = 0;
  uint64 tallied = 0;
  if constexpr (std::endian::native != std::endian::little) {
    for (int k = 0; k < count; ++k) {
      if (need_game[k] < 0) continue;
      const int h = need_game[k] & (kWinsNeed - 1);
      tallied |= uint64{1} << h;
      tally[(h * kCodes + need_code[k]) * kBanks + (listed++ & (kBanks - 1))] += weight[k];
    }
    tallied_ = tallied;
    return;
  }
  for (int from = 0; from < count; from += 8) {
    uint64 signs = 0;
    std::memcpy(&signs, need_game + from, std::min(8, count - from));
    // The bytes past count are 0, which the bound below leaves out.
    uint64 has = ~signs & 0x8080808080808080ull;
    for (; has; has &= has - 1) {
      const int k = from + (std::countr_zero(has) >> 3);
      if (k >= count) break;
      const int h = need_game[k] & (kWinsNeed - 1);
      tallied |= uint64{1} << h;
      tally[(h * kCodes + need_code[k]) * kBanks + (listed++ & (kBanks - 1))] += weight[k];
    }
  }
  tallied_ = tallied;
}

int TPassBound::most_met(const int8* mine, const TWalkState& state, int g, int* if_wins) {
  int* tally = tally_.data();
  // A need's weight over the banks, which it leaves at 0.
  auto take = [&](int at) {
    int sum = 0;
    for (int b = 0; b < kBanks; ++b) {
      sum += tally[at * kBanks + b];
      tally[at * kBanks + b] = 0;
    }
    return sum;
  };
  int total = 0;
  for (int h = tree_.open - 1; h >= 0; --h) {
    const int game = tree_.open_game[h];
    if (state.winner[game] >= 0) continue;
    const int r = game_round(game);
    int fa = -1, fb = -1;
    if (r > 0) {
      fa = game_id(r - 1, 2 * (game - game_id(r, 0)));
      fb = fa + 1;
    }
    const int needs = h * kCodes;
    int wins[kTeams], loses[kTeams];
    int lose_total = 0;
    const bool tallied = tallied_ >> h & 1;
    for (uint64 left = tree_.candidates[game]; left; left &= left - 1) {
      const int t = std::countr_zero(left);
      wins[t] = tallied ? take(needs + t) : 0;
      loses[t] = tallied ? take(needs + kLoses + t) : 0;
      lose_total += loses[t];
    }
    // The most where the winner plays no further, which is then never e's
    // pick: that team won the game when it was free.
    const int barred = mine[h];
    int most = 0;
    for (uint64 left = tree_.candidates[game]; left; left &= left - 1) {
      const int t = std::countr_zero(left);
      int v = wins[t] + lose_total - loses[t];
      if (r > 0) {
        const bool from_a = tree_.candidates[fa] >> t & 1;
        const int own = from_a ? fa : fb, other = from_a ? fb : fa;
        if (state.winner[own] < 0) v += best_[own][t];
        if (state.winner[other] < 0) v += most_[other];
      }
      best_[game][t] = v;
      if (t != barred) most = std::max(most, v);
    }
    most_[game] = most;
    if (game == kFinal || state.winner[parent_game(game)] >= 0) total += most;
  }
  for (uint64 left = tree_.candidates[g]; left; left &= left - 1) {
    const int t = std::countr_zero(left);
    if_wins[t] = free_weight_ + total - most_[g] + best_[g][t];
  }
  total_ = total;
  return free_weight_ + total;
}

int TPassBound::most_passing(const TPassSlots& slots, const int8* mine, const TWalkState& state,
                             int g, int least_sigma, int* if_wins) {
  find_needs(slots, mine, state, least_sigma);
  return most_met(mine, state, g, if_wins);
}

}  // namespace chances_detail
