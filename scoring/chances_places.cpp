#include "scoring/chances_places.h"

#include <algorithm>
#include <climits>

namespace chances_detail {

namespace {

constexpr uint64 kCheckEvery = 1024;

struct TCounts {
  int can_pass = 0, passed = 0, settled = 0;
};

TCounts count_slots(const int16* __restrict d, const int16* __restrict p, const int16* __restrict q,
                    const int16* __restrict w, int count) {
  int can_pass = 0, passed = 0, settled = 0;
  for (int k = 0; k < count; ++k) {
    const int pass = d[k] + p[k] > 0;
    const int past = d[k] > q[k];
    can_pass += pass * w[k];
    passed += past * w[k];
    settled += past | (1 - pass);
  }
  return {can_pass, passed, settled};
}

// Game won by team t, where e picked mine: from (d, p, q) into (cd, cp, cq).
void step(const int8* __restrict row, int8 t, int8 mine, int16 pts, const int16* __restrict d,
          const int16* __restrict p, const int16* __restrict q, int16* __restrict cd,
          int16* __restrict cp, int16* __restrict cq, int count) {
  const int16 e_gain = mine == t ? pts : 0;
  const int16 q_pts = mine >= 0 ? pts : 0;
  for (int k = 0; k < count; ++k) {
    const int8 f = row[k];
    cd[k] = static_cast<int16>(d[k] + (f == t) * pts - e_gain);
    cp[k] = static_cast<int16>(p[k] - ((f >= 0) & (f != mine)) * pts);
    cq[k] = static_cast<int16>(q[k] - (f != mine) * q_pts);
  }
}

void step_in_place(const int8* __restrict row, int8 t, int8 mine, int16 pts, int16* __restrict d,
                   int16* __restrict p, int16* __restrict q, int count) {
  const int16 e_gain = mine == t ? pts : 0;
  const int16 q_pts = mine >= 0 ? pts : 0;
  for (int k = 0; k < count; ++k) {
    const int8 f = row[k];
    d[k] = static_cast<int16>(d[k] + (f == t) * pts - e_gain);
    p[k] = static_cast<int16>(p[k] - ((f >= 0) & (f != mine)) * pts);
    q[k] = static_cast<int16>(q[k] - (f != mine) * q_pts);
  }
}

}  // namespace

struct TPlaceSearch::TLevel {
  std::vector<int16> d, p, q;
  std::vector<int8> picks;
  std::vector<int16> weight;
};

// The groups whose order against e is open (slots) and their d, p and q.
struct TPlaceSearch::TNode {
  int count = 0;
  const int8* picks = nullptr;  // row of open game h at picks + h * stride
  int stride = 0;
  const int16* weight = nullptr;
  int16* d = nullptr;
  int16* p = nullptr;
  int16* q = nullptr;
  int past = 0;  // entries past e for good that have left the slots
};

TPlaceSearch::TPlaceSearch(const TTree& tree, const TGroups& groups,
                           const std::atomic<bool>* cancel, const std::atomic<bool>* stop)
    : tree_(tree), groups_(groups), cancel_(cancel), stop_(stop) {
  levels_.resize(static_cast<size_t>(tree.open) + 2);
  for (TLevel& level : levels_) {
    level.d.resize(groups.count);
    level.p.resize(groups.count);
    level.q.resize(groups.count);
  }
  slots_.resize(groups.count);
  for (int w : groups.weight) weight_.push_back(static_cast<int16>(w));
  // Candidates of each game, the most picked first.
  for (int h = 0; h < tree.open; ++h) {
    const int g = tree.open_game[h];
    int picked_by[kTeams] = {};
    for (int k = 0; k < groups.count; ++k)
      if (groups.pick(h, k) >= 0) picked_by[groups.pick(h, k)] += groups.weight[k];
    for (int t = 0; t < kTeams; ++t)
      if (tree.candidates[g] >> t & 1) by_favour_[g].push_back(static_cast<int8>(t));
    std::stable_sort(by_favour_[g].begin(), by_favour_[g].end(),
                     [&](int a, int b) { return picked_by[a] > picked_by[b]; });
  }
}

TPlaceSearch::~TPlaceSearch() = default;

void TPlaceSearch::start(int e, TNode& node) {
  const int n = groups_.count;
  TLevel& level = levels_[0];
  node.count = n;
  node.picks = groups_.picks.data();
  node.stride = n;
  node.weight = weight_.data();
  node.d = level.d.data();
  node.p = level.p.data();
  node.q = level.q.data();
  node.past = 0;
  // e's own slot, like the other entries of its group, never passes it.
  const int16 base = groups_.total[e];
  for (int k = 0; k < n; ++k) {
    node.d[k] = static_cast<int16>(groups_.total[k] - base);
    node.p[k] = node.q[k] = 0;
  }
  for (int h = 0; h < tree_.open; ++h) {
    const int8* row = node.picks + static_cast<size_t>(h) * n;
    const int8 mine = row[e];
    const int16 pts = static_cast<int16>(round_points(game_round(tree_.open_game[h])));
    const int16 q_pts = mine >= 0 ? pts : 0;
    for (int k = 0; k < n; ++k) {
      const int8 f = row[k];
      node.p[k] = static_cast<int16>(node.p[k] + ((f >= 0) & (f != mine) ? pts : 0));
      node.q[k] = static_cast<int16>(node.q[k] + (f != mine ? q_pts : 0));
    }
  }
}

bool TPlaceSearch::find(int e, bool best_known, int& best, int& worst) {
  e_ = e;
  stopped_ = false;
  TNode node;
  start(e, node);
  start_walk(tree_, state_);
  incumbent_ = 0;
  if (!visit(0, node, true)) return false;
  worst = incumbent_;
  if (!best_known) {
    start(e, node);
    start_walk(tree_, state_);
    incumbent_ = INT_MAX;
    if (!visit(0, node, false)) return false;
    best = incumbent_;
  }
  return true;
}

bool TPlaceSearch::visit(int depth, TNode& node, bool worst) {
  if (++nodes_ % kCheckEvery == 0 && (stop_->load(std::memory_order_relaxed) ||
                                      (cancel_ && cancel_->load(std::memory_order_relaxed))))
    stopped_ = true;
  if (stopped_) return false;
  const int count = node.count;
  const TCounts counts = count_slots(node.d, node.p, node.q, node.weight, count);
  const int can_pass = counts.can_pass, passed = counts.passed, settled = counts.settled;
  const int lb = 1 + node.past + passed, ub = 1 + node.past + can_pass;
  if (worst) {
    incumbent_ = std::max(incumbent_, lb);
    if (ub <= incumbent_) return true;
  } else {
    incumbent_ = std::min(incumbent_, ub);
    if (lb >= incumbent_) return true;
  }
  if (settled * 2 >= count && settled >= 32) compact(depth, node);

  const int g = next_free_game(tree_, state_);
  const int saved_next = state_.next;
  // Candidates: the worst place tries first the teams most entries picked
  // and e did not; the best place tries e's team first, then the teams
  // fewest entries picked.
  const int mine = groups_.pick(tree_.open_index[g], e_);
  const std::vector<int8>& favour = by_favour_[g];
  const int candidates = static_cast<int>(favour.size());
  int order[kTeams], placed = 0;
  if (!worst && mine >= 0) order[placed++] = mine;
  for (int c = 0; c < candidates; ++c) {
    const int t = favour[worst ? c : candidates - 1 - c];
    if (t != mine) order[placed++] = t;
  }
  if (worst && mine >= 0) order[placed++] = mine;
  int child_bound[kTeams];
  // For many candidates, bounding the children first saves walking into most.
  const bool bound_first = worst && candidates > 2;
  if (bound_first && !bound_children(node, g, mine, child_bound)) {
    state_.next = saved_next;
    return true;
  }

  TLevel& child_level = levels_[depth + 1];
  int8 path[kRounds];
  for (int c = 0; c < placed; ++c) {
    const int team = order[c];
    if (bound_first && child_bound[team] <= incumbent_) continue;
    state_.next = saved_next;
    TNode child = node;
    child.d = child_level.d.data();
    child.p = child_level.p.data();
    child.q = child_level.q.data();
    const int len = play_winner(tree_, state_, g, team, path);
    for (int i = 0; i < len; ++i) {
      const int h = path[i];
      const int8* row = node.picks + static_cast<size_t>(h) * node.stride;
      const int8 mine_h = groups_.pick(h, e_);
      const int16 pts = static_cast<int16>(round_points(game_round(tree_.open_game[h])));
      if (i == 0)
        step(row, static_cast<int8>(team), mine_h, pts, node.d, node.p, node.q, child.d, child.p,
             child.q, node.count);
      else
        step_in_place(row, static_cast<int8>(team), mine_h, pts, child.d, child.p, child.q,
                      node.count);
    }
    const bool ok = visit(depth + 1, child, worst);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
}

// Bounds e's worst place in each child of the node (the winner of g) from the
// points of g alone: f's d + p falls by the points of g when f picked another
// team than e and the winner, and by twice them when the winner is e's team.
// False when no child can better the worst place found so far.
bool TPlaceSearch::bound_children(const TNode& node, int g, int mine, int* bound) {
  const int8* row = node.picks + static_cast<size_t>(tree_.open_index[g]) * node.stride;
  const int pts = round_points(game_round(g));
  // above[c][i]: weight of the groups that picked c (kTeams: no live pick)
  // whose d + p is above i times the points of g.
  int above[kTeams + 1][3] = {};
  for (int k = 0; k < node.count; ++k) {
    const int t = node.d[k] + node.p[k];
    int* a = above[row[k] < 0 ? kTeams : row[k]];
    const int w = node.weight[k];
    a[0] += (t > 0) * w;
    a[1] += (t > pts) * w;
    a[2] += (t > 2 * pts) * w;
  }
  int other_one = 0, other_two = 0;  // teams other than e's
  for (int c = 0; c < kTeams; ++c) {
    if (c == mine) continue;
    other_one += above[c][1];
    other_two += above[c][2];
  }
  const int same = mine >= 0 ? above[mine][0] : 0;
  bool any = false;
  for (int w = 0; w < kTeams; ++w) {
    if (!(tree_.candidates[g] >> w & 1)) continue;
    const int passers = w == mine ? same + above[kTeams][1] + other_two
                                  : same + above[kTeams][0] + other_one - above[w][1] + above[w][0];
    bound[w] = 1 + node.past + passers;
    any |= bound[w] > incumbent_;
  }
  return any;
}

// Takes out the groups whose order against e is settled: those past it for
// good join node.past, those that can no longer pass it go.
void TPlaceSearch::compact(int depth, TNode& node) {
  TLevel& level = levels_[depth];
  int16* d = node.d;
  int16* p = node.p;
  int16* q = node.q;
  level.weight.resize(node.count);
  int kept = 0;
  for (int k = 0; k < node.count; ++k) {
    if (d[k] > q[k]) {
      node.past += node.weight[k];
      continue;
    }
    if (d[k] + p[k] <= 0) continue;
    level.weight[kept] = node.weight[k];
    d[kept] = d[k];
    p[kept] = p[k];
    q[kept] = q[k];
    slots_[kept++] = k;
  }
  level.picks.resize(static_cast<size_t>(tree_.open) * kept);
  for (int h = 0; h < tree_.open; ++h) {
    if (state_.winner[tree_.open_game[h]] >= 0) continue;
    const int8* from = node.picks + static_cast<size_t>(h) * node.stride;
    int8* to = level.picks.data() + static_cast<size_t>(h) * kept;
    for (int i = 0; i < kept; ++i) to[i] = from[slots_[i]];
  }
  node.count = kept;
  node.picks = level.picks.data();
  node.stride = kept;
  node.weight = level.weight.data();
}

}  // namespace chances_detail
