#include "scoring/chances_places.h"

#include <algorithm>
#include <climits>

namespace chances_detail {

namespace {

constexpr uint64 kCheckEvery = 1024;

}  // namespace
#ifdef CHANCES_STATS
extern std::atomic<uint64> g_slots;
#endif

struct TPlaceSearch::TLevel {
  std::vector<int16> d, p, q;
  std::vector<int8> picks;
  std::vector<int> weight;
};

// The groups whose order against e is open (slots) and their d, p and q.
struct TPlaceSearch::TNode {
  int count = 0;
  const int8* picks = nullptr;  // row of open game h at picks + h * stride
  int stride = 0;
  const int* weight = nullptr;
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
}

TPlaceSearch::~TPlaceSearch() = default;

void TPlaceSearch::start(int e, TNode& node) {
  const int n = groups_.count;
  TLevel& level = levels_[0];
  node.count = n;
  node.picks = groups_.picks.data();
  node.stride = n;
  node.weight = groups_.weight.data();
  node.d = level.d.data();
  node.p = level.p.data();
  node.q = level.q.data();
  node.past = 0;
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
  // The other entries of e's own group tie with it in every outcome.
}

#ifdef CHANCES_STATS
}
#include <cstdio>
namespace chances_detail {
std::atomic<uint64> g_worst_nodes, g_best_nodes, g_searches, g_slots;
struct TP {
  ~TP() {
    fprintf(stderr, "slots/node %.1f searches %llu worst nodes %llu best nodes %llu\n",
            (double)g_slots / (g_worst_nodes + g_best_nodes), (unsigned long long)g_searches.load(),
            (unsigned long long)g_worst_nodes.load(), (unsigned long long)g_best_nodes.load());
  }
} g_tp;
#endif
bool TPlaceSearch::find(int e, bool best_known, int& best, int& worst) {
#ifdef CHANCES_STATS
  g_searches++;
  uint64 n0 = nodes_;
  struct A {
    uint64& n;
    uint64 n0;
    bool& bk;
    ~A() {}
  };
#endif
  e_ = e;
  stopped_ = false;
  TNode node;
  start(e, node);
  start_walk(tree_, state_);
  incumbent_ = 0;
  if (!visit(0, node, true)) return false;
  worst = incumbent_;
#ifdef CHANCES_STATS
  g_worst_nodes += nodes_ - n0;
  if (getenv("VERBOSE"))
    fprintf(stderr, "e %d s %d mx %d worst %d nodes %llu\n", e, groups_.total[e],
            groups_.max_total[e], worst, (unsigned long long)(nodes_ - n0));
#endif
  if (!best_known) {
#ifdef CHANCES_STATS
    n0 = nodes_;
#endif
    start(e, node);
    start_walk(tree_, state_);
    incumbent_ = INT_MAX;
    if (!visit(0, node, false)) return false;
    best = incumbent_;
#ifdef CHANCES_STATS
    g_best_nodes += nodes_ - n0;
#endif
  }
  return true;
}

bool TPlaceSearch::visit(int depth, TNode& node, bool worst) {
  if (++nodes_ % kCheckEvery == 0 && (stop_->load(std::memory_order_relaxed) ||
                                      (cancel_ && cancel_->load(std::memory_order_relaxed))))
    stopped_ = true;
  if (stopped_) return false;
  const int count = node.count;
#ifdef CHANCES_STATS
  g_slots += count;
#endif
  const int16* d = node.d;
  const int16* p = node.p;
  const int16* q = node.q;
  int can_pass = 0, passed = 0, settled = 0;
  for (int k = 0; k < count; ++k) {
    const int w = node.weight[k];
    const bool pass = d[k] + p[k] > 0, past = d[k] > q[k];
    can_pass += pass ? w : 0;
    passed += past ? w : 0;
    settled += past | !pass;
  }
  const int lb = 1 + node.past + passed, ub = 1 + node.past + can_pass;
  if (worst) {
    incumbent_ = std::max(incumbent_, lb);
    if (ub <= incumbent_) return true;
  } else {
    incumbent_ = std::min(incumbent_, ub);
    if (lb >= incumbent_) return true;
  }
  if (settled * 4 >= count && settled >= 8) compact(depth, node);

  const int g = next_free_game(tree_, state_);
  const int saved_next = state_.next;
  // Candidates: the worst place tries first the teams that most entries
  // picked and e did not; the best place tries e's team first, then the
  // teams fewest entries picked.
  const int8* g_row = node.picks + static_cast<size_t>(tree_.open_index[g]) * node.stride;
  int picked_by[kTeams] = {};
  for (int k = 0; k < node.count; ++k)
    if (g_row[k] >= 0) picked_by[g_row[k]] += node.weight[k];
  const int mine = groups_.pick(tree_.open_index[g], e_);
  int order[kTeams], candidates = 0;
  for (int t = 0; t < kTeams; ++t)
    if (tree_.candidates[g] >> t & 1) order[candidates++] = t;
  std::stable_sort(order, order + candidates, [&](int a, int b) {
    if ((a == mine) != (b == mine)) return worst ? b == mine : a == mine;
    return worst ? picked_by[a] > picked_by[b] : picked_by[a] < picked_by[b];
  });

  TLevel& child_level = levels_[depth + 1];
  int8 path[kRounds];
  for (int c = 0; c < candidates; ++c) {
    const int team = order[c];
    state_.next = saved_next;
    TNode child = node;
    child.d = child_level.d.data();
    child.p = child_level.p.data();
    child.q = child_level.q.data();
    const int len = play_winner(tree_, state_, g, team, path);
    const int16* from_d = node.d;
    const int16* from_p = node.p;
    const int16* from_q = node.q;
    for (int i = 0; i < len; ++i) {
      const int h = path[i];
      const int8* row = node.picks + static_cast<size_t>(h) * node.stride;
      const int8 e_pick = groups_.pick(h, e_);
      const int8 t = static_cast<int8>(team);
      const int16 pts = static_cast<int16>(round_points(game_round(tree_.open_game[h])));
      const int16 e_gain = e_pick == t ? pts : 0;
      const int16 q_pts = e_pick >= 0 ? pts : 0;
      for (int k = 0; k < node.count; ++k) {
        const int8 f = row[k];
        child.d[k] = static_cast<int16>(from_d[k] + (f == t ? pts : 0) - e_gain);
        child.p[k] = static_cast<int16>(from_p[k] - ((f >= 0) & (f != e_pick) ? pts : 0));
        child.q[k] = static_cast<int16>(from_q[k] - (f != e_pick ? q_pts : 0));
      }
      from_d = child.d;
      from_p = child.p;
      from_q = child.q;
    }
    const bool ok = visit(depth + 1, child, worst);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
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
