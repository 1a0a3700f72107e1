#include "scoring/chances_sweep.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "scoring/chances_place_games.h"

namespace chances_detail {

namespace {

constexpr uint64 kCheckEvery = 256;
// Totals run from 0 to kMaxTotal.
constexpr int kRange = kMaxTotal + 1;
// The most points of one game.
constexpr int kGamePoints = 32;
// What a group is followed for.
constexpr std::uint8_t kWorst = 1;
constexpr std::uint8_t kBest = 2;

// out = s plus the points of the game for the groups that picked team (out
// may be s).
void add_wins(const int8* __restrict row, int8 team, int16 pts, const int16* s, int16* out,
              int count) {
  for (int k = 0; k < count; ++k) out[k] = static_cast<int16>(s[k] + (row[k] == team) * pts);
}

// Keeps following, where winner wins a game whose feeders are decided, the
// groups whose team did not win it for their worst place and those whose
// team did not lose it for their best. The number of groups still followed.
int keep_where(const int8* __restrict row, int8 winner, const std::uint8_t* __restrict from,
               std::uint8_t* __restrict to, int count) {
  int left = 0;
  for (int k = 0; k < count; ++k) {
    const int8 x = row[k];
    const std::uint8_t drop = static_cast<std::uint8_t>((x == winner ? kWorst : 0) |
                                                        ((x >= 0) & (x != winner) ? kBest : 0));
    const std::uint8_t kept = static_cast<std::uint8_t>(from[k] & ~drop);
    to[k] = kept;
    left += kept != 0;
  }
  return left;
}

}  // namespace

struct TPlaceSweep::TLevel {
  std::vector<int16> s;
  std::vector<std::uint8_t> follow;
  std::vector<int16> at;  // where each group is counted at a last game
  std::vector<int> placed;
};

TPlaceSweep::TPlaceSweep(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
                         const std::atomic<bool>* stop)
    : tree_(tree), groups_(groups), cancel_(cancel), stop_(stop) {
  const int n = groups.count;
  levels_.resize(static_cast<size_t>(tree.open) + 2);
  for (TLevel& level : levels_) {
    level.s.resize(n);
    // Room to read the flags eight at a time.
    level.follow.assign(static_cast<size_t>(n) + 8, 0);
    level.at.resize(n);
    level.placed.resize(n);
  }
  int entries = 0;
  for (int w : groups.weight) entries += w;
  for (int w : groups.weight) last_place_.push_back(entries - w + 1);
  // Each group's count in a game whose feeders are decided goes by its pick:
  // neither team (0), the first (1) or the second (2), times kRange.
  bins_.assign(static_cast<size_t>(tree.open) * n, 0);
  find_single_games(tree, single_);
  for (int h = 0; h < tree.open; ++h) {
    const int g = tree.open_game[h];
    if (!single_[g]) continue;
    const uint64 teams = tree.candidates[g];
    const int a = std::countr_zero(teams), b = std::countr_zero(teams & (teams - 1));
    for (int k = 0; k < n; ++k) {
      const int x = groups.pick(h, k);
      bins_[static_cast<size_t>(h) * n + k] =
          static_cast<int16>(((x == a) + 2 * (x == b)) * kRange);
    }
  }
}

TPlaceSweep::~TPlaceSweep() = default;

bool TPlaceSweep::sweep(const TItem& item, std::vector<int>& best, std::vector<int>& worst) {
  best_ = best.data();
  worst_ = worst.data();
  stopped_ = false;
  const int n = groups_.count;
  TLevel& root = levels_[0];
  int16* s = root.s.data();
  std::copy(groups_.total.begin(), groups_.total.end(), s);
  std::uint8_t* follow = root.follow.data();
  int left = 0;
  const int* last = last_place_.data();
  for (int g = 0; g < n; ++g) {
    const int flags = (worst_[g] < last[g]) | (best_[g] > 1) << 1;
    follow[g] = static_cast<std::uint8_t>(flags);
    left += flags != 0;
  }
  start_walk(tree_, state_);
  int8 path[kRounds];
  for (int i = 0; i < item.count && left > 0; ++i) {
    const int g = next_free_game(tree_, state_);
    const int len = play_winner(tree_, state_, g, item.teams[i], path);
    for (int p = 0; p < len; ++p) {
      const int h = path[p];
      add_wins(groups_.picks.data() + static_cast<size_t>(h) * n, item.teams[i],
               static_cast<int16>(round_points(game_round(tree_.open_game[h]))), s, s, n);
    }
    if (single_[g]) {
      // Into the next level's flags and back, the two not overlapping.
      std::uint8_t* kept = levels_[1].follow.data();
      left = keep_where(groups_.picks.data() + static_cast<size_t>(tree_.open_index[g]) * n,
                        item.teams[i], follow, kept, n);
      std::swap(root.follow, levels_[1].follow);
      follow = root.follow.data();
    }
  }
  if (left == 0) return true;
  return visit(0, s, follow) && !stopped_;
}

// The groups flagged in follow, into placed; their number.
int TPlaceSweep::list_followed(const std::uint8_t* follow, int* placed) const {
  const int n = groups_.count;
  int count = 0;
  // Eight flags at a time: most words are clear or hold a few.
  for (int k = 0; k < n; k += 8) {
    std::uint64_t word;
    std::memcpy(&word, follow + k, sizeof word);
    while (word) {
      const int at = k + std::countr_zero(word) / 8;
      word &= ~(std::uint64_t{0xff} << (std::countr_zero(word) & ~7));
      if (at < n) placed[count++] = at;
    }
  }
  return count;
}

// A node with every game decided: the place of each group followed.
void TPlaceSweep::place_all(int depth, const int16* s, const std::uint8_t* follow) {
  const int n = groups_.count;
  int counts[kRange] = {};
  for (int k = 0; k < n; ++k) counts[s[k]] += groups_.weight[k];
  int above[kRange];
  int run = 0;
  for (int v = kRange - 1; v >= 0; --v) {
    above[v] = run;
    run += counts[v];
  }
  int* placed = levels_[depth].placed.data();
  const int count = list_followed(follow, placed);
  for (int i = 0; i < count; ++i) {
    const int g = placed[i];
    const int place = 1 + above[s[g]];
    if (follow[g] & kWorst) worst_[g] = std::max(worst_[g], place);
    if (follow[g] & kBest) best_[g] = std::min(best_[g], place);
  }
}

// The two outcomes of a node with one game left (g, its feeders decided),
// from one count of totals by class of pick there: neither team (0), a (1)
// or b (2). Where a wins, the totals of class 1 rose by its points.
void TPlaceSweep::play_last(int depth, const int16* s, const std::uint8_t* follow, int g) {
  const int h = tree_.open_index[g];
  const int n = groups_.count;
  const int pts = round_points(game_round(g));
  const int8* row = groups_.picks.data() + static_cast<size_t>(h) * n;
  const uint64 teams = tree_.candidates[g];
  const int8 a = static_cast<int8>(std::countr_zero(teams));
  const int8 b = static_cast<int8>(std::countr_zero(teams & (teams - 1)));
  TLevel& level = levels_[depth];
  // Where each group is counted first, so that the counting loop does only
  // that.
  const int16* __restrict bin = bins_.data() + static_cast<size_t>(h) * n;
  int16* __restrict at = level.at.data();
  for (int k = 0; k < n; ++k) at[k] = static_cast<int16>(bin[k] + s[k]);
  int counts[3 * kRange];
  std::memset(counts, 0, sizeof counts);
  int* placed = level.placed.data();
  int count = 0;
  const int* weight = groups_.weight.data();
  for (int k = 0; k < n; ++k) {
    counts[at[k]] += weight[k];
    placed[count] = k;
    count += follow[k] != 0;
  }
  // above[c][v + kGamePoints]: the weight of class c above total v, for v
  // from -kGamePoints on.
  int above[3][kGamePoints + kRange];
  int run0 = 0, run1 = 0, run2 = 0;
  for (int v = kRange - 1; v >= 0; --v) {
    above[0][kGamePoints + v] = run0;
    above[1][kGamePoints + v] = run1;
    above[2][kGamePoints + v] = run2;
    run0 += counts[v];
    run1 += counts[kRange + v];
    run2 += counts[2 * kRange + v];
  }
  for (int v = 0; v < kGamePoints; ++v) {
    above[0][v] = run0;
    above[1][v] = run1;
    above[2][v] = run2;
  }
  // The entries above a total v where a wins (if_a[v]) and where b wins: the
  // pickers of the winner are above v when their total now is above v less
  // the points.
  int if_a[kRange], if_b[kRange];
  const int* __restrict none = above[0] + kGamePoints;
  const int* __restrict on_a = above[1] + kGamePoints;
  const int* __restrict on_b = above[2] + kGamePoints;
  for (int v = 0; v < kRange; ++v) {
    if_a[v] = none[v] + on_b[v] + on_a[v - pts];
    if_b[v] = none[v] + on_a[v] + on_b[v - pts];
  }
  // A group that picked a is placed for its worst where b wins and for its
  // best where a wins (its total then up by the points); one that picked
  // neither, where each wins.
  for (int i = 0; i < count; ++i) {
    const int e = placed[i];
    const int v = s[e];
    const int x = row[e];
    const int flags = follow[e];
    const int pa = if_a[v], pb = if_b[v];
    // Without branches: the picks are as good as random.
    const int picked_a = -(x == a), picked_b = -(x == b);
    const int worst_place = 1 + std::max(pa & ~picked_a, pb & ~picked_b);
    const int best_place = 1 + ((picked_a & if_a[v + pts]) | (picked_b & if_b[v + pts]) |
                                (~(picked_a | picked_b) & std::min(pa, pb)));
    const int w = worst_[e], bst = best_[e];
    worst_[e] = flags & kWorst ? std::max(w, worst_place) : w;
    best_[e] = flags & kBest ? std::min(bst, best_place) : bst;
  }
}

bool TPlaceSweep::visit(int depth, const int16* s, const std::uint8_t* follow) {
  if (++nodes_ % kCheckEvery == 0 && (stop_->load(std::memory_order_relaxed) ||
                                      (cancel_ && cancel_->load(std::memory_order_relaxed))))
    stopped_ = true;
  if (stopped_) return false;
  const int n = groups_.count;
  const int g = next_free_game(tree_, state_);
  if (g < 0) {
    place_all(depth, s, follow);
    return true;
  }
  if (tree_.open - state_.decided == 1) {
    play_last(depth, s, follow, g);
    return true;
  }
  const int saved_next = state_.next;
  TLevel& level = levels_[depth + 1];
  int16* child = level.s.data();
  int8 path[kRounds];
  for (uint64 left = tree_.candidates[g]; left; left &= left - 1) {
    const int team = std::countr_zero(left);
    const std::uint8_t* below = follow;
    if (single_[g]) {
      if (!keep_where(groups_.picks.data() + static_cast<size_t>(tree_.open_index[g]) * n,
                      static_cast<int8>(team), follow, level.follow.data(), n))
        continue;
      below = level.follow.data();
    }
    state_.next = saved_next;
    const int len = play_winner(tree_, state_, g, team, path);
    const int16* from = s;
    for (int p = 0; p < len; ++p) {
      const int h = path[p];
      add_wins(groups_.picks.data() + static_cast<size_t>(h) * n, static_cast<int8>(team),
               static_cast<int16>(round_points(game_round(tree_.open_game[h]))), from, child, n);
      from = child;
    }
    const bool ok = visit(depth + 1, child, below);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
}

}  // namespace chances_detail
