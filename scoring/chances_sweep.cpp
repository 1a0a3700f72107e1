#include "scoring/chances_sweep.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <type_traits>

#include "scoring/chances_place_games.h"
#include "scoring/chances_totals.h"

namespace chances_detail {

namespace {

constexpr uint64 kCheckEvery = 256;
// What a group is followed for.
constexpr std::uint8_t kWorst = 1;
constexpr std::uint8_t kBest = 2;
// Groups are followed by a flag each while more than one in this many are.
constexpr int kDense = 8;
// Nodes with at least this many games left drop the groups whose place the
// subtree cannot move: below, the check costs about what it saves.
constexpr int kBoundGames = 6;

// What a group stops being followed for where winner wins a free game and
// loser is the other team that reached it (or -2 while not known): x is the
// group's pick there and above its pick in the game above when that game is
// free (else -1). The rule itself is told at TPlaceSweep::keep_rule.
inline std::uint8_t dropped(int8 x, int8 above, int8 winner, int8 loser) {
  return static_cast<std::uint8_t>((x == winner ? kWorst : 0) |
                                   (((x == loser) | (above == winner)) ? kBest : 0));
}

// The flags of from that still hold, into to, for every group; their number.
int keep_where(const int8* __restrict row, const int8* __restrict parent_row, int8 winner,
               int8 loser, const std::uint8_t* __restrict from, std::uint8_t* __restrict to,
               int count) {
  int left = 0;
  for (int k = 0; k < count; ++k) {
    const std::uint8_t kept =
        static_cast<std::uint8_t>(from[k] & ~dropped(row[k], parent_row[k], winner, loser));
    to[k] = kept;
    left += kept != 0;
  }
  return left;
}

// above[v]: the weight of the groups (count of them) whose total is above v,
// for v from lo to hi (the totals lie there).
void weight_above(const int16* __restrict totals, const int* __restrict weight, int count, int lo,
                  int hi, int* __restrict above) {
  std::fill(above + lo, above + hi + 1, 0);
  for (int k = 0; k < count; ++k) above[totals[k]] += weight[k];
  int run = 0;
  for (int v = hi; v >= lo; --v) {
    const int here = above[v];
    above[v] = run;
    run += here;
  }
}

}  // namespace

// The span of the totals and of the scratch of the last games under the
// usual points (1-2-4-8-16-32: totals to 192, games to 32).
constexpr int kUsualRange = 193;
constexpr int kUsualWidth = kUsualRange + 4 * 32;

bool sweep_fits(const TTree& tree) {
  return tree.largest_total < kMaxSweepRange;
}

// A group followed, and what for.
struct TPlaceSweep::TFollowed {
  int group;
  std::uint8_t what;
};

struct TPlaceSweep::TLevel {
  std::vector<int16> s;
  std::vector<int16> mx;  // the most each group can reach
  // The groups still followed once those the bounds settle are dropped.
  std::vector<TFollowed> bounded;
  std::vector<std::uint8_t> bounded_flags;
  std::vector<TFollowed> follow;
  std::vector<std::uint8_t> flags;  // while many are followed: what each group is followed for
  std::vector<int16> at;            // where each group is counted at a last game
};

TPlaceSweep::TPlaceSweep(const TTree& tree, const TGroups& groups, const std::atomic<bool>* cancel,
                         const std::atomic<bool>* stop)
    : tree_(tree), groups_(groups), cancel_(cancel), stop_(stop) {
  const int n = groups.count;
  levels_.resize(static_cast<size_t>(tree.open) + 2);
  for (TLevel& level : levels_) {
    level.s.resize(n);
    level.mx.resize(n);
    level.follow.resize(n);
    level.bounded.resize(n);
    level.bounded_flags.assign(static_cast<size_t>(n) + 8, 0);
    // Room to read the flags eight at a time.
    level.flags.assign(static_cast<size_t>(n) + 8, 0);
    level.at.resize(n);
  }
  int entries = 0;
  for (int w : groups.weight) entries += w;
  for (int w : groups.weight) last_place_.push_back(entries - w + 1);
  range_ = tree.largest_total + 1;
  game_points_ = tree.largest_game;
  width_ = range_ + 4 * game_points_;
  // Nine classes at the last games, or two counts (most and now) for the
  // bounds.
  counts_.assign(9 * static_cast<size_t>(range_), 0);
  above_.assign(9 * static_cast<size_t>(width_), 0);
  by_outcome_.assign(4 * static_cast<size_t>(width_), 0);
  no_picks_.assign(n, -1);
  // Each group's count in a game whose feeders are decided goes by its pick:
  // neither team (0), the first (1) or the second (2).
  classes_.assign(static_cast<size_t>(tree.open) * n, 0);
  bins_.assign(static_cast<size_t>(tree.open) * n, 0);
  find_single_games(tree, single_);
  for (int h = 0; h < tree.open; ++h) {
    const int g = tree.open_game[h];
    if (!single_[g]) continue;
    const uint64 teams = tree.candidates[g];
    const int a = std::countr_zero(teams), b = std::countr_zero(teams & (teams - 1));
    for (int k = 0; k < n; ++k) {
      const int x = groups.pick(h, k);
      const int cls = (x == a) + 2 * (x == b);
      classes_[static_cast<size_t>(h) * n + k] = static_cast<int8>(cls);
      bins_[static_cast<size_t>(h) * n + k] = static_cast<int16>(cls * range_);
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
  int16* mx = root.mx.data();
  std::copy(groups_.total.begin(), groups_.total.end(), s);
  std::copy(groups_.max_total.begin(), groups_.max_total.end(), mx);
  int left = 0;
  for (int k = 0; k < n; ++k) {
    const int what = (worst_[k] < last_place_[k]) | (best_[k] > 1) << 1;
    root.flags[k] = static_cast<std::uint8_t>(what);
    left += what != 0;
  }
  start_walk(tree_, state_);
  int8 path[kRounds];
  for (int i = 0; i < item.count && left > 0; ++i) {
    const int g = next_free_game(tree_, state_);
    // Into the next level's flags and back, the two not overlapping.
    left = keep_dense(g, item.teams[i], root.flags.data(), levels_[1].flags.data());
    std::swap(root.flags, levels_[1].flags);
    const int len = play_winner(tree_, state_, g, item.teams[i], path);
    for (int p = 0; p < len; ++p) {
      const int h = path[p];
      add_game_points(tree_, tree_.open_game[h], groups_.picks.data() + static_cast<size_t>(h) * n,
                      item.teams[i], s, mx, s, mx, n);
    }
  }
  if (left == 0) return true;
  return visit(0, s, mx, root.flags.data(), nullptr, left) && !stopped_;
}

// What keeps following a group where team wins the free game g (called
// before team is played there): a group whose team wins it is no longer
// followed for its worst, since its team losing to the other team there
// leaves no group worse off against it. One whose team reached it and lost,
// or whose team in the game above (when that game is open and free) is the
// winner, no
// longer for its best, the other way round.
TPlaceSweep::TKeep TPlaceSweep::keep_rule(int g, int8 team) const {
  const int n = groups_.count;
  TKeep rule;
  rule.row = groups_.picks.data() + static_cast<size_t>(tree_.open_index[g]) * n;
  rule.parent_row = no_picks_.data();
  if (g != kFinal) {
    const int p = parent_game(g);
    // Only an open game above can be won the other way.
    if (tree_.open_index[p] >= 0 &&
        (p == kFinal || state_.winner[parent_game(p)] != state_.winner[p]))
      rule.parent_row = groups_.picks.data() + static_cast<size_t>(tree_.open_index[p]) * n;
  }
  const int r = game_round(g);
  rule.loser = r == 0 ? static_cast<int8>(team ^ 1) : state_.winner[team_game(team, r - 1) ^ 1];
  // With no loser known, a code no pick has.
  if (rule.loser < 0) rule.loser = -2;
  rule.winner = team;
  return rule;
}

int TPlaceSweep::keep_dense(int g, int8 team, const std::uint8_t* from, std::uint8_t* to) const {
  const TKeep rule = keep_rule(g, team);
  return keep_where(rule.row, rule.parent_row, rule.winner, rule.loser, from, to, groups_.count);
}

// The groups flagged, into list; their number.
int TPlaceSweep::list_flags(const std::uint8_t* flags, TFollowed* list) const {
  const int n = groups_.count;
  int count = 0;
  // Eight flags at a time: most words are clear or hold a few.
  for (int k = 0; k < n; k += 8) {
    std::uint64_t word;
    std::memcpy(&word, flags + k, sizeof word);
    while (word) {
      const int bit = std::countr_zero(word);
      const int at = k + bit / 8;
      if (at < n) list[count++] = {at, static_cast<std::uint8_t>(word >> (bit & ~7) & 0xff)};
      word &= ~(std::uint64_t{0xff} << (bit & ~7));
    }
  }
  return count;
}

// The groups of from (count of them) still followed where team wins the
// free game g, into to (which may be from). Returns their number.
int TPlaceSweep::keep_sparse(int g, int8 team, const TFollowed* from, int count,
                             TFollowed* to) const {
  const TKeep rule = keep_rule(g, team);
  int left = 0;
  for (int i = 0; i < count; ++i) {
    const TFollowed f = from[i];
    const std::uint8_t kept = static_cast<std::uint8_t>(
        f.what & ~dropped(rule.row[f.group], rule.parent_row[f.group], team, rule.loser));
    to[left] = {f.group, kept};
    left += kept != 0;
  }
  return left;
}

// A node with every game decided: the place of each group followed.
void TPlaceSweep::place_all(const int16* s, const TFollowed* follow, int count) {
  int* above = above_.data();
  weight_above(s, groups_.weight.data(), groups_.count, 0, range_ - 1, above);
  for (int i = 0; i < count; ++i) {
    const int g = follow[i].group;
    const int place = 1 + above[s[g]];
    if (follow[i].what & kWorst) worst_[g] = std::max(worst_[g], place);
    if (follow[i].what & kBest) best_[g] = std::min(best_[g], place);
  }
}

// The two outcomes of a node with one game left (g, its feeders decided),
// from one count of totals by class of pick there: neither team (0), a (1)
// or b (2). Where a wins, the totals of class 1 rose by its points.
void TPlaceSweep::play_last(int depth, const int16* s, const TFollowed* follow, int count, int g) {
  const int h = tree_.open_index[g];
  const int n = groups_.count;
  const int8* row = groups_.picks.data() + static_cast<size_t>(h) * n;
  const uint64 teams = tree_.candidates[g];
  const int8 a = static_cast<int8>(std::countr_zero(teams));
  const int8 b = static_cast<int8>(std::countr_zero(teams & (teams - 1)));
  // What a right pick of each team earns there, and the more of the two.
  const int pts_a = tree_.team_points[g][a], pts_b = tree_.team_points[g][b];
  const int pts = std::max(pts_a, pts_b);
  // Where each group is counted, and the span of the totals.
  const int16* __restrict bin = bins_.data() + static_cast<size_t>(h) * n;
  int16* __restrict at = levels_[depth].at.data();
  int16 lo = static_cast<int16>(range_ - 1), hi = 0;
  for (int k = 0; k < n; ++k) {
    at[k] = static_cast<int16>(bin[k] + s[k]);
    lo = std::min(lo, s[k]);
    hi = std::max(hi, s[k]);
  }
  int* __restrict counts = counts_.data();
  const int range = range_;
  for (int c = 0; c < 3; ++c) std::fill(counts + c * range + lo, counts + c * range + hi + 1, 0);
  const int* __restrict weight = groups_.weight.data();
  for (int k = 0; k < n; ++k) counts[at[k]] += weight[k];
  // above[c][v - base]: the weight of class c above total v, for v from
  // base = lo - pts to hi + pts.
  const int base = lo - pts, top = hi + pts;
  int* __restrict above0 = above_.data();
  int* __restrict above1 = above0 + width_;
  int* __restrict above2 = above1 + width_;
  int run0 = 0, run1 = 0, run2 = 0;
  for (int v = top; v >= base; --v) {
    const int i = v - base;
    above0[i] = run0;
    above1[i] = run1;
    above2[i] = run2;
    if (v >= lo && v <= hi) {
      run0 += counts[v];
      run1 += counts[range + v];
      run2 += counts[2 * range + v];
    }
  }
  const int* none = above0 - base;
  const int* on_a = above1 - base;
  const int* on_b = above2 - base;
  // The weight above a total v where a wins and where b wins: the pickers of
  // the winner are above v when their total now is above v less the points.
  auto if_a = [&](int v) { return none[v] + on_b[v] + on_a[v - pts_a]; };
  auto if_b = [&](int v) { return none[v] + on_a[v] + on_b[v - pts_b]; };
  // A group that picked a is placed for its worst where b wins and for its
  // best where a wins (its total then up by the points); one that picked
  // neither, where each wins.
  for (int i = 0; i < count; ++i) {
    const int e = follow[i].group;
    const int v = s[e];
    const int x = row[e];
    const int pa = if_a(v), pb = if_b(v);
    if (follow[i].what & kWorst)
      worst_[e] = std::max(worst_[e], 1 + (x == a ? pb : x == b ? pa : std::max(pa, pb)));
    if (follow[i].what & kBest)
      best_[e] = std::min(best_[e], 1 + (x == a   ? if_a(v + pts_a)
                                         : x == b ? if_b(v + pts_b)
                                                  : std::min(pa, pb)));
  }
}

// The four outcomes of a node with two games left, g and f, each with its
// feeders decided and free: one count of totals by class of pick in both
// (3 x 3 classes), the weight above each total in each outcome made from it.
void TPlaceSweep::play_last_two(int depth, const int16* s, const TFollowed* follow, int count,
                                int g, int f) {
  // The spans of the usual points as constants, so that the strides of the
  // counts are known where they are read most.
  const auto play = [&](auto range_c, auto width_c) {
    const int n = groups_.count;
    const int hg = tree_.open_index[g], hf = tree_.open_index[f];
    // What a right pick earns by class (1: the first team, 2: the second) in
    // each game, and the most of each game.
    const uint64 tg = tree_.candidates[g], tf = tree_.candidates[f];
    const int by_g[3] = {0, tree_.team_points[g][std::countr_zero(tg) & (kTeams - 1)],
                         tree_.team_points[g][std::countr_zero(tg & (tg - 1))]};
    const int by_f[3] = {0, tree_.team_points[f][std::countr_zero(tf) & (kTeams - 1)],
                         tree_.team_points[f][std::countr_zero(tf & (tf - 1))]};
    const int pg = std::max(by_g[1], by_g[2]), pf = std::max(by_f[1], by_f[2]);
    const int8* __restrict cg = classes_.data() + static_cast<size_t>(hg) * n;
    const int8* __restrict cf = classes_.data() + static_cast<size_t>(hf) * n;
    int16* __restrict at = levels_[depth].at.data();
    int16 lo = static_cast<int16>(range_ - 1), hi = 0;
    const int16* __restrict bg = bins_.data() + static_cast<size_t>(hg) * n;
    const int16* __restrict bf = bins_.data() + static_cast<size_t>(hf) * n;
    for (int k = 0; k < n; ++k) {
      at[k] = static_cast<int16>(3 * bg[k] + bf[k] + s[k]);
      lo = std::min(lo, s[k]);
      hi = std::max(hi, s[k]);
    }
    int* __restrict counts = counts_.data();
    const int range = range_c;
    for (int c = 0; c < 9; ++c) std::fill(counts + c * range + lo, counts + c * range + hi + 1, 0);
    const int* __restrict weight = groups_.weight.data();
    for (int k = 0; k < n; ++k) counts[at[k]] += weight[k];
    const int base = lo - pg - pf, top = hi + pg + pf;
    // The totals the groups followed can have here.
    int from = top, to = lo;
    std::uint8_t wanted = 0;
    for (int i = 0; i < count; ++i) {
      const int v = s[follow[i].group];
      from = std::min(from, v);
      to = std::max(to, v + (follow[i].what & kBest ? pg + pf : 0));
      wanted |= follow[i].what;
    }
    // above[c][v - base]: the weight of class c above total v, for v from
    // from - pg - pf to to (what the outcomes below read).
    const int width = width_c;
    int* __restrict above = above_.data();
    int run[9] = {};
    for (int v = hi; v > to; --v)
      for (int c = 0; c < 9; ++c) run[c] += counts[c * range + v];
    for (int v = to; v >= from - pg - pf; --v) {
      const int i = v - base;
      const bool in = v >= lo && v <= hi;
      for (int c = 0; c < 9; ++c) {
        above[c * width + i] = run[c];
        run[c] += in ? counts[c * range + v] : 0;
      }
    }
    // by_outcome[o][v - base]: the weight above total v where outcome o is met
    // (bit 0: g's second team wins, bit 1: f's), for v from from to to.
    int* __restrict by_outcome = by_outcome_.data();
    for (int o = 0; o < 4; ++o) {
      const int wg = 1 + (o & 1), wf = 1 + (o >> 1);
      int* out = by_outcome + o * width;
      for (int v = from; v <= to; ++v) out[v - base] = 0;
      for (int c1 = 0; c1 < 3; ++c1) {
        for (int c2 = 0; c2 < 3; ++c2) {
          const int shift = (c1 == wg ? by_g[wg] : 0) + (c2 == wf ? by_f[wf] : 0);
          const int* in = above + (c1 * 3 + c2) * width - shift;
          for (int i = from - base; i <= to - base; ++i) out[i] += in[i];
        }
      }
    }
    const int* o0 = by_outcome;
    const int* o1 = by_outcome + width;
    const int* o2 = by_outcome + 2 * width;
    const int* o3 = by_outcome + 3 * width;
    if (!(wanted & kBest)) {
      // Followed for the worst only: the most weight above each total over
      // the outcomes where a group's teams lose, by its classes in g and f
      // (any team in a game where it has none), read once for each group.
      int* __restrict most = above;  // what above held is read no more
      for (int c1 = 0; c1 < 3; ++c1) {
        for (int c2 = 0; c2 < 3; ++c2) {
          // The four outcomes (g's first or second team winning, f's first,
          // then f's second), each one a team picked would win replaced by
          // the same outcome with the other team of that game winning.
          const int* a = c1 == 1 ? o1 : o0;
          const int* b = c1 == 2 ? o0 : o1;
          const int* c = c1 == 1 ? o3 : o2;
          const int* d = c1 == 2 ? o2 : o3;
          if (c2 == 1) a = c, b = d;
          if (c2 == 2) c = a, d = b;
          int* out = most + (c1 * 3 + c2) * width;
          for (int i = from - base; i <= to - base; ++i)
            out[i] = std::max(std::max(a[i], b[i]), std::max(c[i], d[i]));
        }
      }
      for (int i = 0; i < count; ++i) {
        const int e = follow[i].group;
        worst_[e] = std::max(worst_[e], 1 + most[(cg[e] * 3 + cf[e]) * width + s[e] - base]);
      }
      return;
    }
    // Without branches: the picks are as good as random. An outcome is one
    // where the group's teams lose (worst) or win (best) both games; any team
    // in a game where it has none.
    for (int i = 0; i < count; ++i) {
      const int e = follow[i].group;
      const int v = s[e] - base;
      const int c1 = cg[e], c2 = cf[e];
      if (follow[i].what & kWorst) {
        // Outcome o has g's team 1 + (o & 1) and f's team 1 + (o >> 1) winning.
        const int g1 = -(c1 != 1), g2 = -(c1 != 2), f1 = -(c2 != 1), f2 = -(c2 != 2);
        const int most = std::max(std::max(o0[v] & g1 & f1, o1[v] & g2 & f1),
                                  std::max(o2[v] & g1 & f2, o3[v] & g2 & f2));
        worst_[e] = std::max(worst_[e], 1 + most);
      }
      if (follow[i].what & kBest) {
        const int u = v + by_g[c1] + by_f[c2];
        const int g1 = -(c1 != 2), g2 = -(c1 != 1), f1 = -(c2 != 2), f2 = -(c2 != 1);
        auto pick = [](int value, int allowed) { return (value & allowed) | (INT_MAX & ~allowed); };
        const int least = std::min(std::min(pick(o0[u], g1 & f1), pick(o1[u], g2 & f1)),
                                   std::min(pick(o2[u], g1 & f2), pick(o3[u], g2 & f2)));
        best_[e] = std::min(best_[e], 1 + least);
      }
    }
  };
  if (range_ == kUsualRange && width_ == kUsualWidth)
    play(std::integral_constant<int, kUsualRange>{}, std::integral_constant<int, kUsualWidth>{});
  else
    play(range_, width_);
}

// The two games left when they are free with their feeders decided; false
// when not so.
bool TPlaceSweep::last_two(int* g, int* f) const {
  int found = 0;
  for (int i = state_.next; i < tree_.open && found < 2; ++i) {
    const int game = tree_.order[i];
    if (state_.winner[game] >= 0) continue;
    if (!single_[game] || (game != kFinal && state_.winner[parent_game(game)] < 0)) return false;
    (found == 0 ? *g : *f) = game;
    ++found;
  }
  return found == 2;
}

// Places at a node with no game left (g < 0), one (g) or two (g2 and f2).
void TPlaceSweep::place_node(int depth, const int16* s, const TFollowed* follow, int count, int g,
                             int g2, int f2) {
  if (g < 0)
    place_all(s, follow, count);
  else if (g2 < 0)
    play_last(depth, s, follow, count, g);
  else
    play_last_two(depth, s, follow, count, g2, f2);
}

// place_node, telling on_node what the node alone finds.
void TPlaceSweep::place_watched(int depth, const int16* s, const TFollowed* follow, int count,
                                int g, int g2, int f2) {
  TNodePlaces node{state_.winner, {}};
  std::vector<int> kept_best, kept_worst;
  for (int i = 0; i < count; ++i) {
    const int k = follow[i].group;
    node.groups.push_back(
        {k, (follow[i].what & kWorst) != 0, (follow[i].what & kBest) != 0, 0, INT_MAX});
    kept_best.push_back(best_[k]);
    kept_worst.push_back(worst_[k]);
    best_[k] = INT_MAX;
    worst_[k] = 0;
  }
  place_node(depth, s, follow, count, g, g2, f2);
  for (int i = 0; i < count; ++i) {
    const int k = follow[i].group;
    node.groups[i].best = best_[k];
    node.groups[i].worst = worst_[k];
    best_[k] = std::min(best_[k], kept_best[i]);
    worst_[k] = std::max(worst_[k], kept_worst[i]);
  }
  on_node(node);
}

// Drops what the subtree cannot move from the groups followed (count of them,
// in flags while many, else in list; both told anew): a group's place in
// every outcome below lies between 1 plus the weight of the others whose
// total now is above the most it can reach (mx), and 1 plus the weight of
// the others that can reach above its total now. Returns the groups left.
int TPlaceSweep::drop_bounded(int depth, const int16* s, const int16* mx,
                              const std::uint8_t*& flags, const TFollowed*& list, int count) {
  const int n = groups_.count;
  TLevel& level = levels_[depth + 1];
  TFollowed* kept = level.bounded.data();
  if (flags)
    count = list_flags(flags, kept);
  else
    std::copy(list, list + count, kept);
  std::uint8_t wanted = 0;
  for (int i = 0; i < count; ++i) wanted |= kept[i].what;
  // above_most[v]: the weight of the groups that can reach above v;
  // above_now[v]: of those above v now; for v from the least total now to
  // the most any can reach, where they are read.
  int16 lo = static_cast<int16>(range_ - 1), hi = 0;
  for (int k = 0; k < n; ++k) {
    lo = std::min(lo, s[k]);
    hi = std::max(hi, mx[k]);
  }
  const int* weight = groups_.weight.data();
  int* above_most = counts_.data();
  int* above_now = above_most + range_;
  if (wanted & kWorst) weight_above(mx, weight, n, lo, hi, above_most);
  if (wanted & kBest) weight_above(s, weight, n, lo, hi, above_now);
  int left = 0;
  for (int i = 0; i < count; ++i) {
    const int e = kept[i].group;
    std::uint8_t what = kept[i].what;
    // The group itself is above its total now where it can rise.
    if ((what & kWorst) && 1 + above_most[s[e]] - (mx[e] > s[e] ? weight[e] : 0) <= worst_[e])
      what &= static_cast<std::uint8_t>(~kWorst);
    if ((what & kBest) && 1 + above_now[mx[e]] >= best_[e])
      what &= static_cast<std::uint8_t>(~kBest);
    kept[left] = {e, what};
    left += what != 0;
  }
  if (flags && left * kDense > n) {
    std::uint8_t* out = level.bounded_flags.data();
    std::fill(out, out + n, 0);
    for (int i = 0; i < left; ++i) out[kept[i].group] = kept[i].what;
    flags = out;
  } else {
    flags = nullptr;
    list = kept;
  }
  return left;
}

// The groups followed are in flags while many, else in list; mx is the most
// each group can reach.
bool TPlaceSweep::visit(int depth, const int16* s, const int16* mx, const std::uint8_t* flags,
                        const TFollowed* list, int count) {
  if (++nodes_ % kCheckEvery == 0 && (stop_->load(std::memory_order_relaxed) ||
                                      (cancel_ && cancel_->load(std::memory_order_relaxed))))
    stopped_ = true;
  if (stopped_) return false;
  const int n = groups_.count;
  TLevel& level = levels_[depth + 1];
  const int g = next_free_game(tree_, state_);
  const int left_games = tree_.open - state_.decided;
  int g2 = -1, f2 = -1;
  if (g < 0 || left_games == 1 || (left_games == 2 && last_two(&g2, &f2))) {
    if (flags) {
      count = list_flags(flags, level.follow.data());
      list = level.follow.data();
    }
    if (on_node)
      place_watched(depth, s, list, count, g, g2, f2);
    else
      place_node(depth, s, list, count, g, g2, f2);
    return true;
  }
  if (left_games >= kBoundGames) {
    count = drop_bounded(depth, s, mx, flags, list, count);
    if (count == 0) return true;
  }
  const int saved_next = state_.next;
  int16* child = level.s.data();
  int16* child_mx = level.mx.data();
  int8 path[kRounds];
  for (uint64 teams = tree_.candidates[g]; teams; teams &= teams - 1) {
    const int8 team = static_cast<int8>(std::countr_zero(teams));
    const std::uint8_t* child_flags = nullptr;
    int left;
    if (flags) {
      left = keep_dense(g, team, flags, level.flags.data());
      if (left * kDense > n)
        child_flags = level.flags.data();
      else
        list_flags(level.flags.data(), level.follow.data());
    } else {
      left = keep_sparse(g, team, list, count, level.follow.data());
    }
    if (left == 0) continue;
    state_.next = saved_next;
    const int len = play_winner(tree_, state_, g, team, path);
    // The most each can reach only where the child checks its bounds.
    const bool bounds = tree_.open - state_.decided >= kBoundGames;
    const int16* from = s;
    const int16* from_mx = mx;
    for (int p = 0; p < len; ++p) {
      const int h = path[p];
      const int8* row = groups_.picks.data() + static_cast<size_t>(h) * n;
      if (bounds)
        add_game_points(tree_, tree_.open_game[h], row, team, from, from_mx, child, child_mx, n);
      else
        add_game_points(row, team, tree_.team_points[tree_.open_game[h]][team], from, child, n);
      from = child;
      from_mx = child_mx;
    }
    const bool ok = visit(depth + 1, child, bounds ? child_mx : nullptr, child_flags,
                          level.follow.data(), left);
    undo_winner(tree_, state_, path, len);
    if (!ok) return false;
  }
  state_.next = saved_next;
  return true;
}

}  // namespace chances_detail
