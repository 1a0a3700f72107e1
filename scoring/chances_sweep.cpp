#include "scoring/chances_sweep.h"

#include <algorithm>
#include <bit>

namespace chances_detail {

namespace {

constexpr uint64 kCheckEvery = 256;

// out = s plus the points of the game for the groups that picked team (out
// may be s).
void add_wins(const int8* __restrict row, int8 team, int16 pts, const int16* s, int16* out,
              int count) {
  for (int k = 0; k < count; ++k) out[k] = static_cast<int16>(s[k] + (row[k] == team) * pts);
}

}  // namespace

TPlaceSweep::TPlaceSweep(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
                         const std::atomic<bool>* stop)
    : tree_(tree), groups_(groups), cancel_(cancel), stop_(stop) {
  levels_.assign(static_cast<size_t>(tree.open) + 2, std::vector<int16>(groups.count));
  totals_.resize(groups.count);
}

bool TPlaceSweep::sweep(const TItem& item, std::vector<int>& best, std::vector<int>& worst) {
  best_ = best.data();
  worst_ = worst.data();
  stopped_ = false;
  const int n = groups_.count;
  int16* s = levels_[0].data();
  std::copy(groups_.total.begin(), groups_.total.end(), s);
  start_walk(tree_, state_);
  int8 path[kRounds];
  for (int i = 0; i < item.count; ++i) {
    const int g = next_free_game(tree_, state_);
    const int len = play_winner(tree_, state_, g, item.teams[i], path);
    for (int p = 0; p < len; ++p) {
      const int h = path[p];
      add_wins(groups_.picks.data() + static_cast<size_t>(h) * n, item.teams[i],
               static_cast<int16>(round_points(game_round(tree_.open_game[h]))), s, s, n);
    }
  }
  return visit(0, s) && !stopped_;
}

// Each group's place at totals: 1 + the entries with more.
void TPlaceSweep::place_all(const int16* totals) {
  const int n = groups_.count;
  const int* weight = groups_.weight.data();
  // Four counts side by side, so that equal totals in a row do not wait on
  // each other.
  int count[4][kMaxTotal + 2] = {};
  int k = 0;
  for (; k + 4 <= n; k += 4)
    for (int i = 0; i < 4; ++i) count[i][totals[k + i]] += weight[k + i];
  for (; k < n; ++k) count[0][totals[k]] += weight[k];
  // above[x]: the weight of the totals above x.
  int above[kMaxTotal + 2];
  int run = 0;
  for (int x = kMaxTotal + 1; x >= 0; --x) {
    above[x] = run;
    run += count[0][x] + count[1][x] + count[2][x] + count[3][x];
  }
  for (k = 0; k < n; ++k) {
    const int place = 1 + above[totals[k]];
    best_[k] = std::min(best_[k], place);
    worst_[k] = std::max(worst_[k], place);
  }
}

bool TPlaceSweep::visit(int depth, const int16* s) {
  if (++nodes_ % kCheckEvery == 0 && (stop_->load(std::memory_order_relaxed) ||
                                      (cancel_ && cancel_->load(std::memory_order_relaxed))))
    stopped_ = true;
  if (stopped_) return false;
  const int n = groups_.count;
  const int g = next_free_game(tree_, state_);
  if (g < 0) {
    place_all(s);
    return true;
  }
  const int saved_next = state_.next;
  int16* child = levels_[depth + 1].data();
  int8 path[kRounds];
  for (uint64 left = tree_.candidates[g]; left; left &= left - 1) {
    const int team = std::countr_zero(left);
    state_.next = saved_next;
    const int len = play_winner(tree_, state_, g, team, path);
    const int16* from = s;
    for (int p = 0; p < len; ++p) {
      const int h = path[p];
      add_wins(groups_.picks.data() + static_cast<size_t>(h) * n, static_cast<int8>(team),
               static_cast<int16>(round_points(game_round(tree_.open_game[h]))), from, child, n);
      from = child;
    }
    const bool ok = visit(depth + 1, child);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
}

}  // namespace chances_detail
