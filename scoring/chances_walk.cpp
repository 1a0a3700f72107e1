#include "scoring/chances_walk.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>

#include "scoring/chances_totals.h"

namespace chances_detail {

namespace {

// Nodes between two looks at the stop flags.
constexpr uint64 kCheckEvery = 1024;

}  // namespace

std::vector<TItem> make_items(const TTree& tree, int target) {
  std::vector<TItem> items(1);
  TWalkState state;
  int8 path[kRounds];
  while (static_cast<int>(items.size()) < target) {
    std::vector<TItem> next;
    bool split = false;
    for (const TItem& item : items) {
      start_walk(tree, state);
      for (int i = 0; i < item.count; ++i)
        play_winner(tree, state, next_free_game(tree, state), item.teams[i], path);
      const int g = next_free_game(tree, state);
      if (g < 0) {
        next.push_back(item);
        continue;
      }
      split = true;
      for (int t = 0; t < kTeams; ++t) {
        if (!(tree.candidates[g] >> t & 1)) continue;
        TItem child = item;
        child.teams[child.count++] = static_cast<int8>(t);
        next.push_back(child);
      }
    }
    items.swap(next);
    if (!split) break;
  }
  return items;
}

void TTally::reset(int groups, int next_games) {
  next = next_games;
  first_if_a.assign(static_cast<size_t>(groups) * next_games, 0);
  drawn_if_a.assign(next_games, 0);
  alone.assign(groups, 0);
  tied.assign(groups, 0);
  needs.assign(static_cast<size_t>(groups) * kRounds, ~uint64{0});
  won.assign(groups, 0);
  champions.assign(static_cast<size_t>(groups) * kTeams, 0);
}

void TTally::add(const TTally& other) {
  for (size_t g = 0; g < alone.size(); ++g) {
    alone[g] += other.alone[g];
    tied[g] += other.tied[g];
    won[g] |= other.won[g];
  }
  for (size_t i = 0; i < needs.size(); ++i) needs[i] &= other.needs[i];
  for (size_t i = 0; i < champions.size(); ++i) champions[i] += other.champions[i];
  for (size_t i = 0; i < first_if_a.size(); ++i) first_if_a[i] += other.first_if_a[i];
  for (size_t i = 0; i < drawn_if_a.size(); ++i) drawn_if_a[i] += other.drawn_if_a[i];
}

void tally_first(TTally& tally, int group, bool tie, uint64 count, const uint64* win,
                 int champion) {
  (tie ? tally.tied : tally.alone)[group] += count;
  tally.won[group] = 1;
  uint64* need = &tally.needs[static_cast<size_t>(group) * kRounds];
  for (int r = 0; r < kRounds; ++r) need[r] &= win[r];
  if (champion >= 0) tally.champions[static_cast<size_t>(group) * kTeams + champion] += count;
}

// A level of the walk owns the totals of its node and, when groups leave
// there, the new layout of those left.
struct TWalker::TLevel {
  std::vector<int16> s, mx;
  std::vector<int8> picks;
  std::vector<int> weight, group;
};

// The groups still in a subtree (slots), their totals now (s) and most (mx).
struct TWalker::TNode {
  int count = 0;
  const int8* picks = nullptr;  // row of open game h at picks + h * stride
  int stride = 0;
  const int* weight = nullptr;
  const int* group = nullptr;
  int16* s = nullptr;
  int16* mx = nullptr;
  double mass = 1;           // seeded probability of the subtree
  uint64 win[kRounds] = {};  // winners of the open games decided, by round
};

TWalker::TWalker(const TWalkShared& shared)
    : shared_(shared), tree_(*shared.tree), groups_(*shared.groups) {
  const int n = groups_.count;
  levels_.resize(static_cast<size_t>(tree_.open) + 2);
  for (TLevel& level : levels_) {
    level.s.resize(n);
    level.mx.resize(n);
  }
  identity_.resize(n);
  for (int g = 0; g < n; ++g) identity_[g] = g;
  slots_.resize(n);
  leaf_.resize(n);
  mass_alone_.assign(n, 0);
  mass_tied_.assign(n, 0);
  touched_flag_.assign(n, 0);
  next_count_ = shared.next ? shared.next->count : 0;
  next_mass_.assign(static_cast<size_t>(n) * 2 * next_count_, 0.0);
}

TWalker::~TWalker() = default;

void TWalker::flush() {
  if (done_) shared_.outcomes_done->fetch_add(done_, std::memory_order_relaxed);
  done_ = 0;
  if (shared_.stop->load(std::memory_order_relaxed) ||
      (shared_.cancel && shared_.cancel->load(std::memory_order_relaxed)))
    stopped_ = true;
}

bool TWalker::walk(const TItem& item, TTally& tally, std::vector<TGroupMass>& masses,
                   std::vector<double>& next_masses) {
  tally_ = &tally;
  masses.clear();
  next_masses.clear();
  touched_.clear();
  stopped_ = false;
  const int n = groups_.count;

  TNode node;
  node.count = n;
  node.picks = groups_.picks.data();
  node.stride = n;
  node.weight = groups_.weight.data();
  node.group = identity_.data();
  node.s = levels_[0].s.data();
  node.mx = levels_[0].mx.data();
  std::copy(groups_.total.begin(), groups_.total.end(), node.s);
  std::copy(groups_.max_total.begin(), groups_.max_total.end(), node.mx);

  start_walk(tree_, state_);
  int8 path[kRounds];
  for (int i = 0; i < item.count; ++i) {
    const int g = next_free_game(tree_, state_);
    const int team = item.teams[i];
    node.mass *= winner_odds(tree_, state_, g, team);
    const int len = play_winner(tree_, state_, g, team, path);
    for (int p = 0; p < len; ++p) {
      const int r = game_round(tree_.open_game[path[p]]);
      node.win[r] |= uint64{1} << team;
      add_game_points(tree_, tree_.open_game[path[p]], node.picks + path[p] * node.stride,
                      static_cast<int8>(team), node.s, node.mx, node.s, node.mx, n);
    }
  }
  const bool ok = visit(0, node);
  flush();
  for (int g : touched_) {
    masses.push_back({g, mass_alone_[g], mass_tied_[g]});
    mass_alone_[g] = mass_tied_[g] = 0;
    double* next = next_mass_.data() + static_cast<size_t>(g) * 2 * next_count_;
    next_masses.insert(next_masses.end(), next, next + 2 * next_count_);
    std::fill(next, next + 2 * next_count_, 0.0);
    touched_flag_[g] = 0;
  }
  return ok && !stopped_;
}

void TWalker::credit(const TNode& node, int slot, bool tie) {
  credit_group(node.group[slot], tie, uint64{1} << (tree_.open - state_.decided), node.mass,
               node.win, state_.winner[kFinal], split_);
}

void TWalker::credit_group(int g, bool tie, uint64 count, double mass, const uint64* win,
                           int champion, const TSplit& split) {
  if (!touched_flag_[g]) {
    touched_flag_[g] = 1;
    touched_.push_back(g);
  }
  (tie ? mass_tied_ : mass_alone_)[g] += mass;
  tally_first(*tally_, g, tie, count, win, champion);
  // Half of the outcomes counted together, or none, or all, go to a next
  // game's first team: count is even wherever a next game is undecided.
  uint64* first = tally_->first_if_a.data() + static_cast<size_t>(g) * next_count_;
  double* next = next_mass_.data() + static_cast<size_t>(g) * 2 * next_count_;
  for (int k = 0; k < next_count_; ++k) {
    first[k] += count * split.halves[k] >> 1;
    next[2 * k] += mass * split.seeded[k];
    next[2 * k + 1] += mass * (1 - split.seeded[k]);
  }
}

// The two outcomes of a node with one game left (g, its feeders decided),
// each counted straight from the totals now.
void TWalker::last_game(const TNode& node, int g) {
  const int h = tree_.open_index[g];
  const int r = game_round(g);
  const int8* row = node.picks + static_cast<size_t>(h) * node.stride;
  const int16* s = node.s;
  if (next_count_) split_outcomes(*shared_.next, state_, split_);
  const int k_last = next_count_ ? shared_.next->index[g] : -1;  // g among the next games
  int16* totals = leaf_.data();
  for (uint64 left = tree_.candidates[g]; left; left &= left - 1) {
    const int team = std::countr_zero(left);
    if (k_last >= 0) fix_winner(*shared_.next, k_last, team, split_);
    add_game_points(row, static_cast<int8>(team), tree_.team_points[g][team], s, totals,
                    node.count);
    const TTop top = top_of(totals, node.weight, node.count);
    uint64 win[kRounds];
    std::copy(node.win, node.win + kRounds, win);
    win[r] |= uint64{1} << team;
    const double mass = node.mass * winner_odds(tree_, state_, g, team);
    const int champion = g == kFinal ? team : state_.winner[kFinal];
    for (int k = top.first; k < node.count; ++k)
      if (totals[k] == top.total)
        credit_group(node.group[k], top.weight > 1, 1, mass, win, champion, split_);
  }
}

bool TWalker::visit(int depth, TNode& node) {
  if (++nodes_ % kCheckEvery == 0) {
    flush();
    if (stopped_) return false;
  }
  if (settle(depth, node)) {
    done_ += uint64{1} << (tree_.open - state_.decided);
    return true;
  }
  const int g = next_free_game(tree_, state_);
  if (tree_.open - state_.decided == 1) {
    last_game(node, g);
    done_ += 2;
    return true;
  }
  const int saved_next = state_.next;
  TLevel& child_level = levels_[depth + 1];
  int8 path[kRounds];
  for (uint64 left = tree_.candidates[g]; left; left &= left - 1) {
    const int team = std::countr_zero(left);
    state_.next = saved_next;
    TNode child = node;
    child.mass = node.mass * winner_odds(tree_, state_, g, team);
    child.s = child_level.s.data();
    child.mx = child_level.mx.data();
    const int len = play_winner(tree_, state_, g, team, path);
    const int16* s = node.s;
    const int16* mx = node.mx;
    for (int p = 0; p < len; ++p) {
      const int r = game_round(tree_.open_game[path[p]]);
      child.win[r] |= uint64{1} << team;
      add_game_points(tree_, tree_.open_game[path[p]], node.picks + path[p] * node.stride,
                      static_cast<int8>(team), s, mx, child.s, child.mx, node.count);
      s = child.s;
      mx = child.mx;
    }
    const bool ok = visit(depth + 1, child);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
}

// Counts the subtree at once when its winners are settled (true), else takes
// out the groups that cannot reach the top.
bool TWalker::settle(int depth, TNode& node) {
  const int count = node.count;
  const int16* s = node.s;
  const int16* mx = node.mx;
  int16 top = -1;
  for (int k = 0; k < count; ++k) top = std::max(top, s[k]);
  int contenders = 0, moving = 0;
  for (int k = 0; k < count; ++k) {
    contenders += mx[k] >= top;
    moving += (mx[k] >= top) & (s[k] != mx[k]);
  }
  if ((contenders == 1 || moving == 0) && next_count_)
    split_outcomes(*shared_.next, state_, split_);
  if (contenders == 1) {
    int k = 0;
    while (mx[k] < top) ++k;
    credit(node, k, node.weight[k] > 1);
    return true;
  }
  if (moving == 0) {
    for (int k = 0; k < count; ++k)
      if (mx[k] >= top) credit(node, k, true);
    return true;
  }
  if (contenders * 4 <= count * 3 && count - contenders >= 16) compact(depth, node, top);
  return false;
}

// Lays out the groups that can still reach top anew for the levels below,
// with the picks of the games still open.
void TWalker::compact(int depth, TNode& node, int top) {
  TLevel& level = levels_[depth];
  int16* s = node.s;
  int16* mx = node.mx;
  int kept = 0;
  level.weight.resize(node.count);
  level.group.resize(node.count);
  // Without a branch: which groups stay is as good as a coin flip to the CPU.
  // Every slot is written at the next place, which moves on when it stays.
  int* __restrict weight = level.weight.data();
  int* __restrict group = level.group.data();
  int* __restrict slots = slots_.data();
  const int* __restrict from_weight = node.weight;
  const int* __restrict from_group = node.group;
  for (int k = 0; k < node.count; ++k) {
    const int16 most = mx[k];
    weight[kept] = from_weight[k];
    group[kept] = from_group[k];
    s[kept] = s[k];
    mx[kept] = most;
    slots[kept] = k;
    kept += most >= top;
  }
  level.picks.resize(static_cast<size_t>(tree_.open) * kept);
  keep_open_rows(tree_, state_, node.picks, node.stride, slots_.data(), kept, level.picks.data());
  node.count = kept;
  node.picks = level.picks.data();
  node.stride = kept;
  node.weight = level.weight.data();
  node.group = level.group.data();
}

}  // namespace chances_detail
