#include "scoring/chances_places.h"

#include <algorithm>
#include <climits>

#include "scoring/chances_hot_loops.h"
#include "scoring/chances_totals.h"

namespace chances_detail {

namespace {

constexpr uint64 kCheckEvery = 1024;

// A node's settled slots are taken out once they are three in four: copying
// the picks of the slots kept costs about what a few steps over every slot
// do.
bool worth_compacting(const TPlaceCounts& counts, int count) {
  return counts.settled * 4 >= count * 3 && counts.settled >= 32;
}

// The masks are 0 or -1, so that the loops run without branches.
template <typename Sum>
QV_INLINE_LOOP void add_counts(int16 s, int16 t, int16 w, int16 reach, Sum& can_pass, Sum& past,
                               Sum& settled, Sum& needy, int16& least) {
  const int16 pass = static_cast<int16>(-(s > 0));
  const int16 gone = static_cast<int16>(-(t < 0));
  const int16 in_reach = static_cast<int16>(pass & ~gone & -(s <= reach));
  can_pass += pass & w;
  past += gone & w;
  needy += in_reach & w;
  least = std::min(least, static_cast<int16>((in_reach & s) | (~in_reach & SHRT_MAX)));
  settled += (gone | ~pass) & 1;
}

TPlaceCounts count_slots(const int16* __restrict sigma, const int16* __restrict tau,
                         const int16* __restrict weight, int count, int16 reach) {
  int can_pass = 0, past = 0, settled = 0, needy = 0;
  int16 least = SHRT_MAX;
  for (int k = 0; k < count; ++k)
    add_counts(sigma[k], tau[k], weight[k], reach, can_pass, past, settled, needy, least);
  return {can_pass, past, settled, needy, least};
}

// The game of row won by team w where e picked y, for pts: from (sigma, tau)
// into (cs, ct), which may be (sigma, tau). Where f picked as e did nothing
// changes; else f's slack falls by the points when its team lost and again
// when e's won, and e's by them when e's team lost and again when f's won.
struct TStep {
  int16 f_lost_pts, e_won, e_lost, f_won_pts;
  int8 w, y;
};

TStep make_step(int8 w, int8 y, const int16* by_team) {
  return {by_team[w],
          static_cast<int16>(y == w ? by_team[w] : 0),
          static_cast<int16>((y >= 0) & (y != w) ? by_team[y & (kTeams - 1)] : 0),
          by_team[w],
          w,
          y};
}

// When Count, the slots of the result are counted too (weight and reach as
// count_slots takes them). Unless ByTeam every team's right pick there earns
// the same; else pts_row holds what each slot's pick would earn.
template <bool Count, bool ByTeam>
QV_INLINE_LOOP TPlaceCounts step(const int8* __restrict row, const int16* __restrict pts_row,
                                 const TStep& st, const int16* sigma, const int16* tau, int16* cs,
                                 int16* ct, const int16* __restrict weight, int count,
                                 int16 reach) {
  int can_pass = 0, past = 0, settled = 0, needy = 0;
  int16 least = SHRT_MAX;
  for (int k = 0; k < count; ++k) {
    const int8 x = row[k];
    const int16 other = static_cast<int16>(-(x != st.y));
    const int16 lost_pts = ByTeam ? pts_row[k] : st.f_lost_pts;
    const int16 f_lost = static_cast<int16>(-((x >= 0) & (x != st.w)) & lost_pts);
    const int16 f_won = static_cast<int16>(-(x == st.w) & st.f_won_pts);
    const int16 s = static_cast<int16>(sigma[k] - (other & (f_lost + st.e_won)));
    const int16 t = static_cast<int16>(tau[k] - (other & (st.e_lost + f_won)));
    cs[k] = s;
    ct[k] = t;
    if constexpr (Count) add_counts(s, t, weight[k], reach, can_pass, past, settled, needy, least);
  }
  return {can_pass, past, settled, needy, least};
}

// The games of a path won by one team, for points the same for every team:
// step<Count, false> for each in turn, in one pass over the slots.
template <int Len, bool Count>
QV_INLINE_LOOP TPlaceCounts step_path(const int8* const* rows, const TStep* steps,
                                      const int16* __restrict sigma, const int16* __restrict tau,
                                      int16* __restrict cs, int16* __restrict ct,
                                      const int16* __restrict weight, int count, int16 reach,
                                      int block) {
  int can_pass = 0, past = 0, settled = 0, needy = 0;
  int16 least = SHRT_MAX;
  const int8* __restrict row[Len];
  int8 w[Len], y[Len];
  int16 pts[Len], e_won[Len], e_lost[Len];
  for (int i = 0; i < Len; ++i) {
    row[i] = rows[i];
    w[i] = steps[i].w;
    y[i] = steps[i].y;
    pts[i] = steps[i].f_won_pts;
    e_won[i] = steps[i].e_won;
    e_lost[i] = steps[i].e_lost;
  }
  // The counts are summed in 16 bits over blocks of slots whose weights
  // cannot add up past them.
  for (int from = 0; from < count; from += block) {
    const int to = std::min(count, from + block);
    int16 block_pass = 0, block_past = 0, block_settled = 0, block_needy = 0;
    for (int k = from; k < to; ++k) {
      int16 s = sigma[k], t = tau[k];
      for (int i = 0; i < Len; ++i) {
        const int8 x = row[i][k];
        const int16 other = static_cast<int16>(-(x != y[i]));
        const int16 f_lost = static_cast<int16>(-((x >= 0) & (x != w[i])) & pts[i]);
        const int16 f_won = static_cast<int16>(-(x == w[i]) & pts[i]);
        s = static_cast<int16>(s - (other & (f_lost + e_won[i])));
        t = static_cast<int16>(t - (other & (e_lost[i] + f_won)));
      }
      cs[k] = s;
      ct[k] = t;
      if constexpr (Count)
        add_counts(s, t, weight[k], reach, block_pass, block_past, block_settled, block_needy,
                   least);
    }
    can_pass += block_pass;
    past += block_past;
    settled += block_settled;
    needy += block_needy;
  }
  return {can_pass, past, settled, needy, least};
}

template <bool Count>
QV_INLINE_LOOP TPlaceCounts step_path(int len, const int8* const* rows, const TStep* steps,
                                      const int16* sigma, const int16* tau, int16* cs, int16* ct,
                                      const int16* weight, int count, int16 reach, int block) {
  static_assert(kRounds == 6, "a path is at most one game a round");
  switch (len) {
    case 1:
      return step_path<1, Count>(rows, steps, sigma, tau, cs, ct, weight, count, reach, block);
    case 2:
      return step_path<2, Count>(rows, steps, sigma, tau, cs, ct, weight, count, reach, block);
    case 3:
      return step_path<3, Count>(rows, steps, sigma, tau, cs, ct, weight, count, reach, block);
    case 4:
      return step_path<4, Count>(rows, steps, sigma, tau, cs, ct, weight, count, reach, block);
    case 5:
      return step_path<5, Count>(rows, steps, sigma, tau, cs, ct, weight, count, reach, block);
    default:
      return step_path<6, Count>(rows, steps, sigma, tau, cs, ct, weight, count, reach, block);
  }
}

}  // namespace

struct TPlaceSearch::TLevel {
  std::vector<int16> sigma, tau;
  std::vector<int8> picks;
  std::vector<int16> pick_points;  // by team picked: what each pick would earn
  std::vector<int16> weight;
};

// The groups whose order against e is open (slots) and their sigma and tau.
struct TPlaceSearch::TNode {
  int count = 0;
  const int8* picks = nullptr;         // row of open game h at picks + h * stride
  const int16* pick_points = nullptr;  // the same, by team picked: what the pick earns
  int stride = 0;
  const int16* weight = nullptr;
  int16* sigma = nullptr;
  int16* tau = nullptr;
  int past = 0;  // entries past e for good that have left the slots
};

TPlaceSearch::TPlaceSearch(const TTree& tree, const TGroups& groups,
                           const std::atomic<bool>* cancel, const std::atomic<bool>* stop)
    : tree_(tree), groups_(groups), cancel_(cancel), stop_(stop), bound_(tree, groups.count) {
  levels_.resize(static_cast<size_t>(tree.open) + 2);
  for (TLevel& level : levels_) {
    level.sigma.resize(groups.count);
    level.tau.resize(groups.count);
    level.weight.resize(groups.count);
    level.picks.resize(static_cast<size_t>(tree.open) * groups.count);
    if (!tree.uniform) level.pick_points.resize(level.picks.size());
  }
  slots_.resize(groups.count);
  mine_.resize(tree.open);
  int heaviest = 1;
  for (int w : groups.weight) {
    weight_.push_back(static_cast<int16>(w));
    heaviest = std::max(heaviest, w);
  }
  block_ = std::max(1, SHRT_MAX / heaviest);
  if (!tree.uniform) {
    pick_points_.resize(static_cast<size_t>(tree.open) * groups.count);
    for (int h = 0; h < tree.open; ++h) {
      for (int k = 0; k < groups.count; ++k) {
        const int8 pick = groups.pick(h, k);
        pick_points_[static_cast<size_t>(h) * groups.count + k] =
            pick >= 0 ? tree.team_points[tree.open_game[h]][pick] : int16{0};
      }
    }
  }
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

void TPlaceSearch::start(TNode& node) {
  const int n = groups_.count;
  TLevel& level = levels_[0];
  node.count = n;
  node.picks = groups_.picks.data();
  node.pick_points = pick_points_.data();
  node.stride = n;
  node.weight = weight_.data();
  node.sigma = level.sigma.data();
  node.tau = level.tau.data();
  node.past = 0;
  // e's own slot, like the other entries of its group, never passes it.
  const int16 base = groups_.total[e_];
  for (int k = 0; k < n; ++k) {
    node.sigma[k] = static_cast<int16>(groups_.total[k] - base);
    node.tau[k] = static_cast<int16>(base - groups_.total[k]);
  }
  for (int h = 0; h < tree_.open; ++h) {
    const int8* row = node.picks + static_cast<size_t>(h) * n;
    const int8 mine = row[e_];
    mine_[h] = mine;
    const int16* by_team = tree_.team_points[tree_.open_game[h]];
    const int16 e_pts = mine >= 0 ? by_team[mine] : 0;
    for (int k = 0; k < n; ++k) {
      const int8 f = row[k];
      const int16 f_pts = by_team[f & (kTeams - 1)];
      node.sigma[k] = static_cast<int16>(node.sigma[k] + ((f >= 0) & (f != mine) ? f_pts : 0));
      node.tau[k] = static_cast<int16>(node.tau[k] + (f != mine ? e_pts : 0));
    }
  }
  start_walk(tree_, state_);
}

bool TPlaceSearch::find(int e, bool best_known, int& best, int& worst) {
  e_ = e;
  stopped_ = false;
  TNode node;
  start(node);
  incumbent_ = 0;
  TPlaceCounts counts = count_slots(node.sigma, node.tau, node.weight, node.count,
                                    static_cast<int16>(bound_.reach(state_)));
  if (!visit_worst(0, node, counts)) return false;
  worst = incumbent_;
  if (!best_known) {
    start(node);
    incumbent_ = INT_MAX;
    counts = count_slots(node.sigma, node.tau, node.weight, node.count, 0);
    if (!visit_best(0, node, counts)) return false;
    best = incumbent_;
  }
  return true;
}

bool TPlaceSearch::find_best(int e, int& best) {
  e_ = e;
  stopped_ = false;
  TNode node;
  start(node);
  incumbent_ = INT_MAX;
  if (!visit_best(0, node, count_slots(node.sigma, node.tau, node.weight, node.count, 0)))
    return false;
  best = incumbent_;
  return true;
}

bool TPlaceSearch::poll() {
  if (++nodes_ % kCheckEvery == 0 && (stop_->load(std::memory_order_relaxed) ||
                                      (cancel_ && cancel_->load(std::memory_order_relaxed))))
    stopped_ = true;
  return !stopped_;
}

// Team wins free game g: the child of node, at levels_[depth + 1], and its
// counts (needs looked for when worst).
QV_HOT_LOOPS void TPlaceSearch::play(const TNode& node, TNode& child, int depth, int g, int team,
                                     bool worst, int8* path, int& len, TPlaceCounts& counts) {
  TLevel& level = levels_[depth + 1];
  child = node;
  child.sigma = level.sigma.data();
  child.tau = level.tau.data();
  len = play_winner(tree_, state_, g, team, path);
  const int16 reach = static_cast<int16>(worst ? bound_.reach(state_) : 0);
  if (tree_.uniform) {
    const int8* rows[kRounds];
    TStep steps[kRounds];
    for (int i = 0; i < len; ++i) {
      const int h = path[i];
      rows[i] = node.picks + static_cast<size_t>(h) * node.stride;
      steps[i] =
          make_step(static_cast<int8>(team), mine_[h], tree_.team_points[tree_.open_game[h]]);
    }
    counts = step_path<true>(len, rows, steps, node.sigma, node.tau, child.sigma, child.tau,
                             node.weight, node.count, reach, block_);
    return;
  }
  for (int i = 0; i < len; ++i) {
    const int h = path[i];
    const TStep st =
        make_step(static_cast<int8>(team), mine_[h], tree_.team_points[tree_.open_game[h]]);
    const int8* row = node.picks + static_cast<size_t>(h) * node.stride;
    const int16* pts_row =
        tree_.uniform ? nullptr : node.pick_points + static_cast<size_t>(h) * node.stride;
    const int16* sigma = i == 0 ? node.sigma : child.sigma;
    const int16* tau = i == 0 ? node.tau : child.tau;
    const bool last = i + 1 == len;
    if (tree_.uniform && !last)
      step<false, false>(row, pts_row, st, sigma, tau, child.sigma, child.tau, node.weight,
                         node.count, reach);
    else if (tree_.uniform)
      counts = step<true, false>(row, pts_row, st, sigma, tau, child.sigma, child.tau, node.weight,
                                 node.count, reach);
    else if (!last)
      step<false, true>(row, pts_row, st, sigma, tau, child.sigma, child.tau, node.weight,
                        node.count, reach);
    else
      counts = step<true, true>(row, pts_row, st, sigma, tau, child.sigma, child.tau, node.weight,
                                node.count, reach);
  }
}

bool TPlaceSearch::visit_worst(int depth, TNode& node, TPlaceCounts counts) {
  if (!poll()) return false;
  const int lb = 1 + node.past + counts.past, ub = 1 + node.past + counts.can_pass;
  incumbent_ = std::max(incumbent_, lb);
  if (ub <= incumbent_) return true;
  int g = next_free_game(tree_, state_);
  if (g < 0) return true;
  if (worth_compacting(counts, node.count)) {
    compact(depth, node);
    counts.past = 0;
  }
  const int base = 1 + node.past + counts.past;
  int if_wins[kTeams];
  for (int8 t : by_favour_[g]) if_wins[t] = ub - base;
  // The needs of the slots can only tighten the bound by the weight of the
  // slots that have one.
  if (ub - counts.needy <= incumbent_) {
    const TPassSlots slots{node.count, node.picks, node.stride, node.weight, node.sigma, node.tau};
    if (base + bound_.most_passing(slots, mine_.data(), state_, g, counts.least_sigma, if_wins) <=
        incumbent_)
      return true;
    g = pick_game(g, base);
    for (int8 t : by_favour_[g]) if_wins[t] = bound_.if_wins(g, t);
  }

  // The winners that leave the most passing first; among equals the teams
  // most picked, e's own last.
  const int mine = mine_[tree_.open_index[g]];
  int order[kTeams], placed = 0;
  for (int8 t : by_favour_[g])
    if (t != mine) order[placed++] = t;
  if (mine >= 0) order[placed++] = mine;
  std::stable_sort(order, order + placed, [&](int a, int b) { return if_wins[a] > if_wins[b]; });
  // A free game's winner plays no further: only its points are at stake, and
  // e's team winning it places e no worse than the team it beat winning.
  if (mine >= 0) placed = static_cast<int>(std::remove(order, order + placed, mine) - order);
  const int saved_next = state_.next;
  int8 path[kRounds];
  for (int c = 0; c < placed; ++c) {
    const int team = order[c];
    if (base + if_wins[team] <= incumbent_) continue;
    state_.next = saved_next;
    TNode child;
    TPlaceCounts child_counts;
    int len = 0;
    play(node, child, depth, g, team, true, path, len, child_counts);
    const bool ok = visit_worst(depth + 1, child, child_counts);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
}

// Of the free games of the round of g, the one with the fewest winners whose
// bound beats the worst place found so far: the first of them when even.
int TPlaceSearch::pick_game(int g, int base) const {
  int chosen = g, fewest = INT_MAX;
  for (int h = tree_.open_index[g]; h < tree_.open; ++h) {
    const int r = tree_.open_game[h];
    if (game_round(r) != game_round(g)) break;
    if (state_.winner[r] >= 0 || (r != kFinal && state_.winner[parent_game(r)] < 0)) continue;
    int above = 0;
    for (int8 t : by_favour_[r]) above += base + bound_.if_wins(r, t) > incumbent_;
    if (above < fewest) {
      fewest = above;
      chosen = r;
    }
  }
  return chosen;
}

bool TPlaceSearch::visit_best(int depth, TNode& node, TPlaceCounts counts) {
  if (!poll()) return false;
  const int lb = 1 + node.past + counts.past, ub = 1 + node.past + counts.can_pass;
  incumbent_ = std::min(incumbent_, ub);
  if (lb >= incumbent_) return true;
  const int g = next_free_game(tree_, state_);
  if (g < 0) return true;
  if (worth_compacting(counts, node.count)) compact(depth, node);

  // e's team first, then the teams fewest entries picked. e's team losing a
  // free game it reached places e no better than its winning it: so it alone
  // is tried where it reaches g for sure, and the team e picked in the game
  // above does not win g where another team won that game and played no
  // further (it would reach that game and lose it).
  const int mine = mine_[tree_.open_index[g]];
  const bool reached = mine >= 0 && reaches_for_sure(g, mine);
  int barred = -1;
  const int up = g == kFinal ? -1 : parent_game(g);
  if (up >= 0 && tree_.open_index[up] >= 0 && is_free(up)) barred = mine_[tree_.open_index[up]];
  const std::vector<int8>& favour = by_favour_[g];
  int order[kTeams], placed = 0;
  if (mine >= 0 && mine != barred && (tree_.candidates[g] >> mine & 1)) order[placed++] = mine;
  if (!reached)
    for (auto t = favour.rbegin(); t != favour.rend(); ++t)
      if (*t != mine && *t != barred) order[placed++] = *t;
  const int saved_next = state_.next;
  int8 path[kRounds];
  for (int c = 0; c < placed; ++c) {
    state_.next = saved_next;
    TNode child;
    TPlaceCounts child_counts;
    int len = 0;
    play(node, child, depth, g, order[c], false, path, len, child_counts);
    const bool ok = visit_best(depth + 1, child, child_counts);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
}

// The winner of game up, decided in the walk, plays no further.
bool TPlaceSearch::is_free(int up) const {
  if (up == kFinal) return true;
  const int above = parent_game(up);
  return tree_.open_index[above] < 0 || state_.winner[above] != state_.winner[up];
}

// Team reaches free game g whatever the open games below: g opens the
// tournament, or the game below on team's side is decided.
bool TPlaceSearch::reaches_for_sure(int g, int team) const {
  if (!(tree_.candidates[g] >> team & 1)) return false;
  const int r = game_round(g);
  return r == 0 || tree_.open_index[team_game(team, r - 1)] < 0;
}

// Takes out the groups whose order against e is settled: those past it for
// good join node.past, those that can no longer pass it go.
void TPlaceSearch::compact(int depth, TNode& node) {
  TLevel& level = levels_[depth];
  int16* sigma = node.sigma;
  int16* tau = node.tau;
  int16* weight = level.weight.data();
  int* slots = slots_.data();
  int kept = 0, past = 0;
  for (int k = 0; k < node.count; ++k) {
    const int16 w = node.weight[k];
    const int16 s = sigma[k], t = tau[k];
    past += t < 0 ? w : 0;
    weight[kept] = w;
    sigma[kept] = s;
    tau[kept] = t;
    slots[kept] = k;
    kept += (t >= 0) & (s > 0);
  }
  node.past += past;
  keep_open_rows(tree_, state_, node.picks, node.stride, slots, kept, level.picks.data());
  if (!tree_.uniform) {
    keep_open_rows(tree_, state_, node.pick_points, node.stride, slots, kept,
                   level.pick_points.data());
    node.pick_points = level.pick_points.data();
  }
  node.count = kept;
  node.picks = level.picks.data();
  node.stride = kept;
  node.weight = weight;
}

}  // namespace chances_detail
