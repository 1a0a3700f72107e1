#include "scoring/chances_places.h"

#include <algorithm>
#include <climits>

#include "scoring/chances_hot_loops.h"
#include "scoring/chances_totals.h"

namespace chances_detail {

// Under a bonus by the loser (see chances_loser.h) the part of f's total
// less e's that an open game x still holds is [W = f's pick](f's earn and
// bonus) - [W = e's pick](e's earn and bonus), the bonuses coming once x's
// loser is known. Where f and e picked otherwise, its most is f's pot there
// and its least less e's pot. Where they picked alike, both earn what that
// team earns and differ by what their earns differ by, and by their bonuses
// only where the bonus asks whether the loser was picked and they picked
// the other feeder otherwise: then by at most f's pending bonus one way and
// e's the other. So sigma counts max(0, a) there, a = f's earn - e's earn +
// f's pending bonus where the bonuses may differ, and tau max(0, b) with
// the roles swapped. When x is decided the earn is credited and the most
// drops to what the bonuses can still add; when its loser is known the
// bonuses are credited and the rest drops. Neither rises, and once every
// game is decided both are exact.
//
// A step: an open game's winner, and e's side of it.
struct TLoserStep {
  int8 w, y;            // the winner, and e's pick (-1 for none)
  int16 e_earn, e_pot;  // what e's pick earns and can earn there
  const int8* feeder;   // where the bonuses of picks like e's may differ:
  int8 y_feeder;        // the picks of that other feeder, and e's pick there
};

// The loser of game x known: the winner of x's other feeder f. The groups
// that picked x's winner w there (event_pick) get its bonus over that loser,
// picked in f or not; and e's side of it.
struct TLoserEvent {
  int8 w, loser;
  int16 right_bonus, other_bonus;
  bool e_won;             // e picked w in x
  int16 e_bonus, e_most;  // e's bonus, and the most e counted on
  int8 y_feeder;          // e's pick of f
  bool differs;           // the bonus asks whether the loser was picked
};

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

// a and b of a slot whose pick is e's (see above); differ is -1 where the
// slot's pick of the other feeder is not e's and the bonus asks for it.
QV_INLINE_LOOP void alike_terms(int16 earn, int16 pot, const TLoserStep& st, int16 differ, int16& a,
                                int16& b) {
  a = static_cast<int16>(earn - st.e_earn + (differ & (pot - earn)));
  b = static_cast<int16>(st.e_earn - earn + (differ & (st.e_pot - st.e_earn)));
}

int16 feeder_differs(const TLoserStep& st, int k) {
  return st.feeder ? static_cast<int16>(-(st.feeder[k] != st.y_feeder)) : int16{0};
}

// What game h still holds for each slot, added to sigma and tau as a
// search starts.
void add_loser_game(const int8* row, const TLoserCell* cell, const TLoserStep& st, int16* sigma,
                    int16* tau, int count) {
  const int16 e_live = static_cast<int16>(st.y >= 0 ? st.e_pot : 0);
  for (int k = 0; k < count; ++k) {
    const int8 x = row[k];
    if (x != st.y) {
      sigma[k] = static_cast<int16>(sigma[k] + (x >= 0 ? cell[k].pot : 0));
      tau[k] = static_cast<int16>(tau[k] + e_live);
      continue;
    }
    int16 a = 0, b = 0;
    alike_terms(cell[k].earn, cell[k].pot, st, feeder_differs(st, k), a, b);
    sigma[k] = static_cast<int16>(sigma[k] + std::max<int16>(0, a));
    tau[k] = static_cast<int16>(tau[k] + std::max<int16>(0, b));
  }
}

// The game of row won by st.w: from (sigma, tau) into (cs, ct), which may be
// (sigma, tau); counted as count_slots counts when Count. Feeder: st.feeder
// is set. The masks are 0 or -1, so that the loop runs without branches.
template <bool Count, bool Feeder>
QV_INLINE_LOOP TPlaceCounts loser_step(const int8* __restrict row,
                                       const TLoserCell* __restrict cell, const TLoserStep& st,
                                       const int16* sigma, const int16* tau, int16* cs, int16* ct,
                                       const int16* __restrict weight, int count, int16 reach) {
  int can_pass = 0, past = 0, settled = 0, needy = 0;
  int16 least = SHRT_MAX;
  const bool e_won = st.y == st.w;
  const int16 e_won_pts = e_won ? st.e_earn : int16{0};
  const int16 e_lost_pts = !e_won && st.y >= 0 ? st.e_pot : int16{0};
  // Where e's team won, an alike slot's terms turn over: -a and -b.
  const int16 flip = e_won ? int16{-1} : int16{0};
  const int8* __restrict feeder = st.feeder;
  for (int k = 0; k < count; ++k) {
    const int8 x = row[k];
    const int16 ek = cell[k].earn, pk = cell[k].pot;
    const int16 other = static_cast<int16>(-(x != st.y));
    const int16 won = static_cast<int16>(-(x == st.w));
    const int16 lost = static_cast<int16>(-((x >= 0) & (x != st.w)));
    int16 differ = 0;
    if constexpr (Feeder) differ = static_cast<int16>(-(feeder[k] != st.y_feeder));
    int16 a = 0, b = 0;
    alike_terms(ek, pk, st, differ, a, b);
    a = static_cast<int16>((a ^ flip) - flip);
    b = static_cast<int16>((b ^ flip) - flip);
    const int16 ds_apart = static_cast<int16>((lost & pk) + e_won_pts);
    const int16 dt_apart = static_cast<int16>((won & ek) + e_lost_pts);
    const int16 ds = static_cast<int16>((other & ds_apart) | (~other & std::max<int16>(0, a)));
    const int16 dt = static_cast<int16>((other & dt_apart) | (~other & std::max<int16>(0, b)));
    const int16 s = static_cast<int16>(sigma[k] - ds);
    const int16 t = static_cast<int16>(tau[k] - dt);
    cs[k] = s;
    ct[k] = t;
    if constexpr (Count) add_counts(s, t, weight[k], reach, can_pass, past, settled, needy, least);
  }
  return {can_pass, past, settled, needy, least};
}

template <bool Count>
QV_INLINE_LOOP TPlaceCounts loser_step(const int8* row, const TLoserCell* cell,
                                       const TLoserStep& st, const int16* sigma, const int16* tau,
                                       int16* cs, int16* ct, const int16* weight, int count,
                                       int16 reach) {
  if (st.feeder)
    return loser_step<Count, true>(row, cell, st, sigma, tau, cs, ct, weight, count, reach);
  return loser_step<Count, false>(row, cell, st, sigma, tau, cs, ct, weight, count, reach);
}

// The bonuses of x credited to sigma and tau in place; counted as
// count_slots counts when Count. EWon: e picked x's winner.
template <bool Count, bool EWon>
QV_INLINE_LOOP TPlaceCounts credit_loser_bonus(const int8* __restrict row,
                                               const TLoserCell* __restrict cell,
                                               const TLoserEvent& ev, int16* __restrict sigma,
                                               int16* __restrict tau,
                                               const int16* __restrict weight, int count,
                                               int16 reach) {
  int can_pass = 0, past = 0, settled = 0, needy = 0;
  int16 least = SHRT_MAX;
  const int16 asks = ev.differs ? int16{-1} : int16{0};
  for (int k = 0; k < count; ++k) {
    const int8 x = row[k];
    const int16 won = static_cast<int16>(-(cell[k].event_pick == ev.w));
    const int16 right = static_cast<int16>(-(x == ev.loser));
    const int16 bonus =
        static_cast<int16>(won & ((right & ev.right_bonus) | (~right & ev.other_bonus)));
    const int16 most = cell[k].event_most;
    int16 ds, dt;
    if constexpr (!EWon) {
      ds = static_cast<int16>(won & (bonus - most));
      dt = static_cast<int16>(-bonus);
    } else {
      const int16 apart = static_cast<int16>(asks & -(x != ev.y_feeder));
      ds = static_cast<int16>((won & (bonus - (apart & most))) - ev.e_bonus);
      dt = static_cast<int16>(ev.e_bonus - bonus - (won & apart & ev.e_most) - (~won & ev.e_most));
    }
    const int16 s = static_cast<int16>(sigma[k] + ds);
    const int16 t = static_cast<int16>(tau[k] + dt);
    sigma[k] = s;
    tau[k] = t;
    if constexpr (Count) add_counts(s, t, weight[k], reach, can_pass, past, settled, needy, least);
  }
  return {can_pass, past, settled, needy, least};
}

template <bool Count>
QV_INLINE_LOOP TPlaceCounts credit_loser_bonus(const int8* row, const TLoserCell* cell,
                                               const TLoserEvent& ev, int16* sigma, int16* tau,
                                               const int16* weight, int count, int16 reach) {
  if (ev.e_won)
    return credit_loser_bonus<Count, true>(row, cell, ev, sigma, tau, weight, count, reach);
  return credit_loser_bonus<Count, false>(row, cell, ev, sigma, tau, weight, count, reach);
}

// What the bonus of a game the key decided (its winner w, e's side as in ev)
// still holds for each slot, added to sigma and tau as a search starts: the
// game's other feeder has picks row.
void add_pending_bonus(const int8* row, const TLoserCell* cell, const TLoserEvent& ev, int16* sigma,
                       int16* tau, int count) {
  for (int k = 0; k < count; ++k) {
    const bool won = cell[k].event_pick == ev.w;
    const bool apart = ev.differs && row[k] != ev.y_feeder;
    if (!ev.e_won) {
      sigma[k] = static_cast<int16>(sigma[k] + (won ? cell[k].event_most : 0));
    } else if (won) {
      sigma[k] = static_cast<int16>(sigma[k] + (apart ? cell[k].event_most : 0));
      tau[k] = static_cast<int16>(tau[k] + (apart ? ev.e_most : 0));
    } else {
      tau[k] = static_cast<int16>(tau[k] + ev.e_most);
    }
  }
}

}  // namespace

struct TPlaceSearch::TLevel {
  std::vector<int16> sigma, tau;
  std::vector<int8> picks;
  std::vector<int16> pick_points;  // by team picked: what each pick would earn
  std::vector<int16> weight;
  // Under a bonus by the loser, like picks: what rides on each pick.
  std::vector<TLoserCell> loser;
};

// The groups whose order against e is open (slots) and their sigma and tau.
struct TPlaceSearch::TNode {
  int count = 0;
  const int8* picks = nullptr;         // row of open game h at picks + h * stride
  const int16* pick_points = nullptr;  // the same, by team picked: what the pick earns
  // Under a bonus by the loser, the same: what rides on each pick (TGroups).
  const TLoserCell* loser = nullptr;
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
    if (tree.by_loser) {
      level.loser.resize(level.picks.size());
    } else if (!tree.uniform) {
      level.pick_points.resize(level.picks.size());
    }
  }
  slots_.resize(groups.count);
  mine_.resize(tree.open);
  int heaviest = 1;
  for (int w : groups.weight) {
    weight_.push_back(static_cast<int16>(w));
    heaviest = std::max(heaviest, w);
  }
  block_ = std::max(1, SHRT_MAX / heaviest);
  // Whether a bonus by the loser asks whether the loser was picked.
  for (int r = 0; r < kRounds && tree.by_loser; ++r)
    for (int w = 1; w <= 16; ++w)
      for (int l = 1; l <= 16; ++l)
        asks_picked_ = asks_picked_ || tree.bonus[r][w][l][0] != tree.bonus[r][w][l][1];
  if (!tree.uniform && !tree.by_loser) {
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
  if (tree_.by_loser) {
    start_by_loser(node);
    start_walk(tree_, state_);
    return;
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

// Under a bonus by the loser: sigma and tau of every slot with what each
// open game, and each bonus of a game the key decided, still holds.
void TPlaceSearch::start_by_loser(TNode& node) {
  const int n = groups_.count;
  node.loser = groups_.loser.data();
  for (int h = 0; h < tree_.open; ++h) mine_[h] = node.picks[static_cast<size_t>(h) * n + e_];
  for (int h = 0; h < tree_.open; ++h) {
    const size_t row = static_cast<size_t>(h) * n;
    add_loser_game(node.picks + row, node.loser + row, game_step(node, h, -1), node.sigma, node.tau,
                   n);
    const int x = loser_of_game(tree_.winner, tree_.open_game[h]);
    if (x >= 0)
      add_pending_bonus(node.picks + row, node.loser + row, loser_event(h, x, tree_.winner[x], -1),
                        node.sigma, node.tau, n);
  }
}

// e's side of open game h won by w, for the rows of node.
TLoserStep TPlaceSearch::game_step(const TNode& node, int h, int w) const {
  const size_t at = static_cast<size_t>(h) * groups_.count + e_;
  const TLoserCell& mine = groups_.loser[at];
  TLoserStep st{static_cast<int8>(w), mine_[h], mine.earn, mine.pot, nullptr, -1};
  const int g = tree_.open_game[h];
  if (!asks_picked_ || st.y < 0 || game_round(g) == 0) return st;
  const int hf = tree_.open_index[other_feeder(g, st.y)];
  if (hf < 0) return st;
  st.feeder = node.picks + static_cast<size_t>(hf) * node.stride;
  st.y_feeder = mine_[hf];
  return st;
}

// The loser of game x, won by w, known: loser won its other feeder, open game
// h (-1 while unknown).
TLoserEvent TPlaceSearch::loser_event(int h, int x, int w, int loser) const {
  const size_t at = static_cast<size_t>(h) * groups_.count + e_;
  TLoserEvent ev{};
  ev.w = static_cast<int8>(w);
  ev.loser = static_cast<int8>(loser);
  if (loser >= 0) {
    ev.right_bonus = static_cast<int16>(loser_bonus(tree_, x, w, loser, true));
    ev.other_bonus = static_cast<int16>(loser_bonus(tree_, x, w, loser, false));
  }
  ev.e_won = groups_.loser[at].event_pick == w;
  ev.y_feeder = mine_[h];
  ev.e_bonus = ev.e_won ? (ev.y_feeder == loser ? ev.right_bonus : ev.other_bonus) : int16{0};
  ev.e_most = groups_.loser[at].event_most;
  ev.differs = asks_picked_;
  return ev;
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
  const int16 reach = static_cast<int16>(worst && !tree_.by_loser ? bound_.reach(state_) : 0);
  if (tree_.by_loser) {
    // The games of the path, then the bonus of the game above whose loser
    // team now is.
    const int x = loser_of_game(state_.winner, g);
    for (int i = 0; i < len; ++i) {
      const int h = path[i];
      const size_t row = static_cast<size_t>(h) * node.stride;
      const TLoserStep st = game_step(node, h, team);
      const int16* sigma = i == 0 ? node.sigma : child.sigma;
      const int16* tau = i == 0 ? node.tau : child.tau;
      if (i + 1 == len && x < 0)
        counts = loser_step<true>(node.picks + row, node.loser + row, st, sigma, tau, child.sigma,
                                  child.tau, node.weight, node.count, reach);
      else
        loser_step<false>(node.picks + row, node.loser + row, st, sigma, tau, child.sigma,
                          child.tau, node.weight, node.count, reach);
    }
    if (x >= 0) {
      const size_t row = static_cast<size_t>(path[0]) * node.stride;
      counts = credit_loser_bonus<true>(node.picks + row, node.loser + row,
                                        loser_event(path[0], x, state_.winner[x], team),
                                        child.sigma, child.tau, node.weight, node.count, reach);
    }
    return;
  }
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
  // slots that have one; none has under a bonus by the loser, whose points
  // go by the team picked.
  if (!tree_.by_loser && ub - counts.needy <= incumbent_) {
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
  // Not under a bonus by the loser: the loser's seed moves the bonus of the
  // game above, and another group's bonus there too, by more than e's
  // points.
  if (mine >= 0 && !tree_.by_loser)
    placed = static_cast<int>(std::remove(order, order + placed, mine) - order);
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
  // Neither holds under a bonus by the loser (see visit_worst).
  const bool reached = mine >= 0 && !tree_.by_loser && reaches_for_sure(g, mine);
  int barred = -1;
  const int up = g == kFinal ? -1 : parent_game(g);
  if (up >= 0 && tree_.open_index[up] >= 0 && is_free(up) && !tree_.by_loser)
    barred = mine_[tree_.open_index[up]];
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
  if (tree_.by_loser) {
    keep_open_rows(tree_, state_, node.loser, node.stride, slots, kept, level.loser.data());
    node.loser = level.loser.data();
  } else if (!tree_.uniform) {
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
