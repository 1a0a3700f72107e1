#include "scoring/chances_walk.h"

#include <algorithm>
#include <climits>

namespace chances_detail {

namespace {

// Totals of a group that has left the subtree: below any live value, and
// still below after every point of the tournament is added.
constexpr int16 kGone = -4096;
constexpr int kBins = kMaxTotal + 1;
// Nodes between two looks at the stop flags.
constexpr uint64 kCheckEvery = 1024;

void lower_to(std::atomic<int>& a, int v) {
  int cur = a.load(std::memory_order_relaxed);
  while (v < cur && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
  }
}

void raise_to(std::atomic<int>& a, int v) {
  int cur = a.load(std::memory_order_relaxed);
  while (v > cur && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
  }
}

// above[x] = base[x] + weights in hist at values > x, for x in 0 .. kMaxTotal.
void suffix_counts(const int* hist, const int* base, int* above) {
  int run = 0;
  for (int x = kMaxTotal; x >= 0; --x) {
    above[x] = base[x] + run;
    run += hist[x];
  }
}

// Adds the points of game (open index h, round points pts) won by team to
// the totals of slots 0 .. count - 1: from (s, mx) into (cs, cmx).
void add_game(const int8* row, int team, int pts, const int16* s, const int16* mx, int16* cs,
              int16* cmx, int count) {
  const int8 t = static_cast<int8>(team);
  const int16 p = static_cast<int16>(pts);
  for (int k = 0; k < count; ++k) {
    const int8 pick = row[k];
    cs[k] = static_cast<int16>(s[k] + (pick == t ? p : 0));
    cmx[k] = static_cast<int16>(mx[k] - ((pick >= 0) & (pick != t) ? p : 0));
  }
}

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

void TTally::reset(int groups) {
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
}

void tally_first(TTally& tally, int group, bool tie, uint64 count, const uint64* win,
                 int champion) {
  (tie ? tally.tied : tally.alone)[group] += count;
  tally.won[group] = 1;
  uint64* need = &tally.needs[static_cast<size_t>(group) * kRounds];
  for (int r = 0; r < kRounds; ++r) need[r] &= win[r];
  if (champion >= 0) tally.champions[static_cast<size_t>(group) * kTeams + champion] += count;
}

// A level of the walk owns the totals of its node and, when the node drops
// groups, their new layout and the counts of the groups gone.
struct TWalker::TLevel {
  std::vector<int16> s, mx;
  std::vector<int> tracked;
  std::vector<int8> picks;
  std::vector<int> weight, group;
  std::vector<int> gone_min, gone_max;
};

// The groups still in a subtree (slots), their totals now (s) and most (mx),
// and what the subtree still has to settle.
struct TWalker::TNode {
  int count = 0;
  const int8* picks = nullptr;  // row h at picks + h * stride
  int stride = 0;
  const int* weight = nullptr;
  const int* group = nullptr;
  int16* s = nullptr;
  int16* mx = nullptr;
  const int* tracked = nullptr;  // slots whose places the subtree may better
  int tracked_count = 0;
  // Groups gone from the subtree while places are tracked, by the values they
  // left with: how many have a least (most) above x.
  const int* gone_min = nullptr;
  const int* gone_max = nullptr;
  bool first_done = false;
  double mass = 1;
  uint64 win[kRounds] = {};
};

TWalker::TWalker(const TWalkShared& shared)
    : shared_(shared), tree_(*shared.tree), groups_(*shared.groups) {
  const int n = groups_.count;
  levels_.resize(static_cast<size_t>(tree_.open) + 2);
  for (TLevel& level : levels_) {
    level.s.resize(n);
    level.mx.resize(n);
    level.tracked.resize(n);
  }
  identity_.resize(n);
  for (int g = 0; g < n; ++g) identity_[g] = g;
  keep_.resize(n);
  remap_.resize(n);
  kept_.resize(n);
  mass_alone_.assign(n, 0);
  mass_tied_.assign(n, 0);
  touched_flag_.assign(n, 0);
}

TWalker::~TWalker() = default;

void TWalker::flush() {
  if (done_) shared_.outcomes_done->fetch_add(done_, std::memory_order_relaxed);
  done_ = 0;
  if (shared_.stop->load(std::memory_order_relaxed) ||
      (shared_.cancel && shared_.cancel->load(std::memory_order_relaxed)))
    stopped_ = true;
}

bool TWalker::walk(const TItem& item, TTally& tally, std::vector<TGroupMass>& masses) {
  tally_ = &tally;
  masses.clear();
  touched_.clear();
  stopped_ = false;
  const int n = groups_.count;
  static const int kNoneGone[kBins] = {};

  TLevel& root = levels_[0];
  TNode node;
  node.count = n;
  node.picks = groups_.picks.data();
  node.stride = n;
  node.weight = groups_.weight.data();
  node.group = identity_.data();
  node.s = root.s.data();
  node.mx = root.mx.data();
  std::copy(groups_.total.begin(), groups_.total.end(), node.s);
  std::copy(groups_.max_total.begin(), groups_.max_total.end(), node.mx);
  if (shared_.places) {
    for (int g = 0; g < n; ++g) root.tracked[g] = g;
    node.tracked = root.tracked.data();
    node.tracked_count = n;
    node.gone_min = node.gone_max = kNoneGone;
  }

  start_walk(tree_, state_);
  int8 path[kRounds];
  for (int i = 0; i < item.count; ++i) {
    const int g = next_free_game(tree_, state_);
    const int team = item.teams[i];
    node.mass *= winner_odds(tree_, state_, g, team);
    const int len = play_winner(tree_, state_, g, team, path);
    for (int p = 0; p < len; ++p) {
      const int game = tree_.open_game[path[p]];
      const int r = game_round(game);
      node.win[r] |= uint64{1} << team;
      add_game(node.picks + path[p] * node.stride, team, round_points(r), node.s, node.mx, node.s,
               node.mx, n);
    }
  }
  const bool ok = visit(0, node);
  flush();
  for (int g : touched_) {
    masses.push_back({g, mass_alone_[g], mass_tied_[g]});
    mass_alone_[g] = mass_tied_[g] = 0;
    touched_flag_[g] = 0;
  }
  return ok && !stopped_;
}

void TWalker::credit(const TNode& node, int slot, bool tie) {
  const int g = node.group[slot];
  const int u = tree_.open - state_.decided;
  if (!touched_flag_[g]) {
    touched_flag_[g] = 1;
    touched_.push_back(g);
  }
  (tie ? mass_tied_ : mass_alone_)[g] += node.mass;
  tally_first(*tally_, g, tie, uint64{1} << u, node.win, state_.winner[kFinal]);
}

bool TWalker::visit(int depth, TNode& node) {
  if (++nodes_ % kCheckEvery == 0) {
    flush();
    if (stopped_) return false;
  }
  evaluate(depth, node);
  if (node.first_done && node.tracked_count == 0) {
    done_ += uint64{1} << (tree_.open - state_.decided);
    return true;
  }
  const int g = next_free_game(tree_, state_);
  const int saved_next = state_.next;
  TLevel& child_level = levels_[depth + 1];
  int8 path[kRounds];
  for (int team = 0; team < kTeams; ++team) {
    if (!(tree_.candidates[g] >> team & 1)) continue;
    state_.next = saved_next;
    TNode child = node;
    child.mass = node.mass * winner_odds(tree_, state_, g, team);
    child.s = child_level.s.data();
    child.mx = child_level.mx.data();
    const int len = play_winner(tree_, state_, g, team, path);
    const int16* s = node.s;
    const int16* mx = node.mx;
    for (int p = 0; p < len; ++p) {
      const int game = tree_.open_game[path[p]];
      const int r = game_round(game);
      child.win[r] |= uint64{1} << team;
      add_game(node.picks + path[p] * node.stride, team, round_points(r), s, mx, child.s,
               child.mx, node.count);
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

void TWalker::evaluate(int depth, TNode& node) {
  const int count = node.count;
  const int16* s = node.s;
  const int16* mx = node.mx;
  int16 top = -1;
  if (!node.first_done) {
    for (int k = 0; k < count; ++k) top = std::max(top, s[k]);
    int contenders = 0, moving = 0;
    for (int k = 0; k < count; ++k) {
      contenders += mx[k] >= top;
      moving += (mx[k] >= top) & (s[k] != mx[k]);
    }
    if (contenders == 1) {
      int k = 0;
      while (mx[k] < top) ++k;
      credit(node, k, node.weight[k] > 1);
      node.first_done = true;
    } else if (moving == 0) {
      for (int k = 0; k < count; ++k)
        if (mx[k] >= top) credit(node, k, true);
      node.first_done = true;
    }
  }
  std::uint8_t* keep = keep_.data();
  if (!node.first_done)
    for (int k = 0; k < count; ++k) keep[k] = mx[k] >= top;
  else
    std::fill(keep, keep + count, std::uint8_t{0});
  const bool places = node.tracked_count > 0 && places_step(depth, node, keep);
  if (node.first_done && !places) return;
  drop_and_compact(depth, node, keep);
}

// Bounds the places of the tracked groups, records those the subtree settles
// and keeps the rest tracked; marks in keep the groups their places depend on.
// False when no group is tracked any more.
bool TWalker::places_step(int depth, TNode& node, std::uint8_t* keep) {
  const int count = node.count;
  const int16* s = node.s;
  const int16* mx = node.mx;
  int hist_min[kBins] = {}, hist_max[kBins] = {};
  for (int k = 0; k < count; ++k) {
    if (s[k] < 0) continue;
    hist_min[s[k]] += node.weight[k];
    hist_max[mx[k]] += node.weight[k];
  }
  int above_min[kBins], above_max[kBins];
  suffix_counts(hist_min, node.gone_min, above_min);
  suffix_counts(hist_max, node.gone_max, above_max);

  TLevel& level = levels_[depth];
  int* tracked = level.tracked.data();
  int kept = 0;
  int top_of_low[kBins + 1];  // [a]: the highest most of a tracked group whose least is below a
  std::fill(top_of_low, top_of_low + kBins + 1, -1);
  for (int i = 0; i < node.tracked_count; ++i) {
    const int k = node.tracked[i];
    const int g = node.group[k];
    const int lb = 1 + above_min[mx[k]];
    const int ub = 1 + above_max[s[k]] - (mx[k] > s[k] ? node.weight[k] : 0);
    if (lb == ub) {
      lower_to(shared_.best[g], lb);
      raise_to(shared_.worst[g], ub);
      continue;
    }
    if (lb >= shared_.best[g].load(std::memory_order_relaxed) &&
        ub <= shared_.worst[g].load(std::memory_order_relaxed))
      continue;
    tracked[kept++] = k;
    keep[k] = 1;
    top_of_low[s[k] + 1] = std::max<int>(top_of_low[s[k] + 1], mx[k]);
  }
  node.tracked = tracked;
  node.tracked_count = kept;
  if (kept == 0) return false;
  for (int a = 1; a <= kBins; ++a) top_of_low[a] = std::max(top_of_low[a], top_of_low[a - 1]);
  // A group whose order against some tracked group is open: its least is at
  // most that group's most, and its most above that group's least.
  for (int k = 0; k < count; ++k)
    if (s[k] >= 0 && top_of_low[mx[k]] >= s[k]) keep[k] = 1;
  return true;
}

// Takes the groups not kept out of the subtree; when enough have gone, lays
// out the rest anew for the levels below.
void TWalker::drop_and_compact(int depth, TNode& node, const std::uint8_t* keep) {
  const int count = node.count;
  int16* s = node.s;
  int16* mx = node.mx;
  TLevel& level = levels_[depth];
  const bool places = node.tracked_count > 0;
  int gone_min[kBins] = {}, gone_max[kBins] = {};
  int alive = 0, dropped = 0;
  for (int k = 0; k < count; ++k) {
    if (s[k] < 0) continue;
    if (keep[k]) {
      ++alive;
      continue;
    }
    if (places) {
      gone_min[s[k]] += node.weight[k];
      gone_max[mx[k]] += node.weight[k];
    }
    s[k] = mx[k] = kGone;
    ++dropped;
  }
  if (places && dropped) {
    level.gone_min.resize(kBins);
    level.gone_max.resize(kBins);
    suffix_counts(gone_min, node.gone_min, level.gone_min.data());
    suffix_counts(gone_max, node.gone_max, level.gone_max.data());
    node.gone_min = level.gone_min.data();
    node.gone_max = level.gone_max.data();
  }
  if (alive * 4 > count * 3 || count - alive < 16) return;

  // The groups left (those kept), in order, with the picks of the open games.
  int* kept = kept_.data();
  int* remap = remap_.data();
  level.weight.resize(alive);
  level.group.resize(alive);
  int j = 0;
  for (int k = 0; k < count; ++k) {
    if (!keep[k]) continue;
    kept[j] = k;
    remap[k] = j;
    level.weight[j] = node.weight[k];
    level.group[j] = node.group[k];
    s[j] = s[k];
    mx[j] = mx[k];
    ++j;
  }
  level.picks.resize(static_cast<size_t>(tree_.open) * alive);
  for (int h = 0; h < tree_.open; ++h) {
    if (state_.winner[tree_.open_game[h]] >= 0) continue;
    const int8* from = node.picks + static_cast<size_t>(h) * node.stride;
    int8* to = level.picks.data() + static_cast<size_t>(h) * alive;
    for (int i = 0; i < alive; ++i) to[i] = from[kept[i]];
  }
  // Tracked slots are kept, so each finds its new place among the kept ones.
  if (node.tracked_count) {
    int* tracked = level.tracked.data();
    for (int i = 0; i < node.tracked_count; ++i) tracked[i] = remap[node.tracked[i]];
    node.tracked = tracked;
  }
  node.count = alive;
  node.picks = level.picks.data();
  node.stride = alive;
  node.weight = level.weight.data();
  node.group = level.group.data();
}

}  // namespace chances_detail
