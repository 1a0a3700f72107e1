#include "scoring/chances_walk.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scoring/chances_totals.h"

namespace chances_detail {

namespace {

// Nodes between two looks at the stop flags.
constexpr uint64 kCheckEvery = 1024;

// out = base + the sum of points (one per game of a leaf) lane by lane, and
// top the greater of itself and out lane by lane (out itself when first).
template <int Count = kLeafGames>
inline void add_lanes(int16 base, const TLanes* const* points, TLanes& out, TLanes& top,
                      bool first) {
#if defined(__SSE2__)
  for (int part = 0; part < kLeafLanes / 8; ++part) {
    __m128i sum = _mm_set1_epi16(base);
    for (int i = 0; i < Count; ++i) sum = _mm_add_epi16(sum, load_part(*points[i], part));
    store_part(out, part, sum);
    store_part(top, part, first ? sum : _mm_max_epi16(sum, load_part(top, part)));
  }
#else
  for (int l = 0; l < kLeafLanes; ++l) {
    int sum = base;
    for (int i = 0; i < Count; ++i) sum += points[i]->lane[l];
    out.lane[l] = static_cast<int16>(sum);
    top.lane[l] = first ? out.lane[l] : std::max(top.lane[l], out.lane[l]);
  }
#endif
}

// The lanes in which a equals b, a bit each.
inline unsigned equal_lanes(const TLanes& a, const TLanes& b) {
#if defined(__SSE2__)
  unsigned lanes = 0;
  for (int part = 0; part < kLeafLanes / 8; part += 2) {
    const __m128i lo = _mm_cmpeq_epi16(load_part(a, part), load_part(b, part));
    const __m128i hi = _mm_cmpeq_epi16(load_part(a, part + 1), load_part(b, part + 1));
    lanes |= static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi))) << (8 * part);
  }
  return lanes;
#else
  unsigned lanes = 0;
  for (int l = 0; l < kLeafLanes; ++l) lanes |= unsigned{a.lane[l] == b.lane[l]} << l;
  return lanes;
#endif
}

// Outcomes in a set of lanes.
int lane_count(unsigned lanes) {
  static constexpr auto kBits = [] {
    std::array<std::uint8_t, 256> bits{};
    for (int i = 1; i < 256; ++i) bits[i] = static_cast<std::uint8_t>((i & 1) + bits[i >> 1]);
    return bits;
  }();
  return kBits[lanes & 0xff] + kBits[lanes >> 8 & 0xff] + kBits[lanes >> 16 & 0xff] +
         kBits[lanes >> 24];
}

}  // namespace

TItems::TItems(const TTree& tree, std::uint64_t target) : tree_(tree) {
  // The items of each round, from the final down: the product of the ways
  // of the open games whose game above is decided, or the final.
  const double want = std::log2(static_cast<double>(std::max<std::uint64_t>(target, 1)));
  double best = -1;
  for (int r = kRounds - 1; r >= 0; --r) {
    std::uint64_t ways[kGames];
    std::uint64_t count = 1;
    for (int g = 0; g < kGames; ++g) {  // feeders before the games they feed
      const int gr = game_round(g);
      ways[g] = 1;
      if (tree.winner[g] >= 0 || gr < r) continue;
      ways[g] = gr == r ? static_cast<std::uint64_t>(std::popcount(tree.candidates[g]))
                        : 2 * ways[game_id(gr - 1, 2 * (g - game_id(gr, 0)))] *
                              ways[game_id(gr - 1, 2 * (g - game_id(gr, 0)) + 1)];
    }
    for (int g = 0; g < kGames; ++g)
      if (tree.winner[g] < 0 && (g == kFinal || tree.winner[parent_game(g)] >= 0)) count *= ways[g];
    const double miss = std::abs(std::log2(static_cast<double>(count)) - want);
    if (best >= 0 && miss >= best) continue;
    best = miss;
    round_ = r;
    count_ = count;
    std::copy(ways, ways + kGames, ways_);
  }
}

std::uint64_t TItems::under(const TWalkState& state, int g, int team) const {
  std::uint64_t product = 1;
  for (int r = game_round(g); r > round_; --r) {
    const int game = team_game(team, r);
    if (state.winner[game] >= 0 || tree_.winner[game] >= 0) break;
    product *= ways(other_feeder(game, team));
  }
  return product;
}

TItem TItems::item(std::uint64_t i) const {
  TItem item;
  TWalkState state;
  start_walk(tree_, state);
  std::uint64_t count = count_;  // the items under the choices so far
  int8 path[kRounds];
  for (int g = next_free_game(tree_, state); g >= 0 && game_round(g) >= round_;
       g = next_free_game(tree_, state)) {
    const std::uint64_t rest = count / ways(g);
    int team = -1;
    for (uint64 left = tree_.candidates[g]; left; left &= left - 1) {
      team = std::countr_zero(left);
      count = rest * under(state, g, team);
      if (i < count) break;
      i -= count;
    }
    play_winner(tree_, state, g, team, path);
    item.teams[item.count++] = static_cast<int8>(team);
  }
  return item;
}

std::vector<TItem> make_items(const TTree& tree, std::uint64_t target) {
  const int round = TItems(tree, target).round();
  std::vector<TItem> items(1);
  TWalkState state;
  int8 path[kRounds];
  for (bool split = true; split;) {
    std::vector<TItem> next;
    split = false;
    for (const TItem& item : items) {
      start_walk(tree, state);
      for (int i = 0; i < item.count; ++i)
        play_winner(tree, state, next_free_game(tree, state), item.teams[i], path);
      const int g = next_free_game(tree, state);
      if (g < 0 || game_round(g) < round) {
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

struct TWalker::TNode : TWalkNode {
  uint64 win[kRounds] = {};  // winners of the open games decided, by round
};

// The outcomes of the open games left in a subtree and what the groups score
// in them.
struct TWalker::TLeaf : TLeafOutcomes {
  // The champion of every outcome, or -1 when the final is one of the
  // leaf's games (final_at).
  int8 champion = -1;
  int final_at = 0;
  // The outcomes in which each next game's first team wins.
  // The next games decided above the leaf by their first team (first_won)
  // or the other (second_won), and those the leaf plays (played) with the
  // outcomes in which their first team wins.
  int first_won = 0, second_won = 0, played = 0;
  int8 by_first[kMaxNextGames] = {}, by_second[kMaxNextGames] = {};
  int8 in_leaf[kLeafGames] = {};
  unsigned first_wins[kLeafGames] = {};
  std::vector<int> slots;      // the slots played out
  std::vector<TLanes> totals;  // of each of them
  std::vector<int8> no_picks;  // a row for the games a leaf does not have
  std::vector<int> top_slots;  // slots at the top somewhere, and their lanes
  std::vector<unsigned> top_lanes;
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
  leaf_ = std::make_unique<TLeaf>();
  leaf_->totals.resize(n);
  leaf_->slots.resize(n);
  leaf_->no_picks.assign(n, -1);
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

bool TWalker::walk(const TItem& item, TTally& tally, TSeededSums& sums) {
  tally_ = &tally;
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
  if (tree_.by_loser) node.loser = groups_.loser.data();
  std::copy(groups_.total.begin(), groups_.total.end(), node.s);
  std::copy(groups_.bound.begin(), groups_.bound.end(), node.mx);

  start_walk(tree_, state_);
  int8 path[kRounds];
  for (int i = 0; i < item.count; ++i) {
    const int g = next_free_game(tree_, state_);
    const int team = item.teams[i];
    node.mass *= winner_odds(tree_, state_, g, team);
    const int len = play_winner(tree_, state_, g, team, path);
    add_winner(node, node, team, path, len);
  }
  const bool ok = visit(0, node);
  flush();
  for (int g : touched_) {
    double* next = next_mass_.data() + static_cast<size_t>(g) * 2 * next_count_;
    sums.add_group(g, mass_alone_[g], mass_tied_[g], next);
    mass_alone_[g] = mass_tied_[g] = 0;
    std::fill(next, next + 2 * next_count_, 0.0);
    touched_flag_[g] = 0;
  }
  return ok && !stopped_;
}

void TWalker::credit(const TNode& node, int slot, bool tie) {
  credit_group(node.group[slot], tie, uint64{1} << (tree_.open - state_.decided), node.mass,
               node.win, state_.winner[kFinal], split_);
}

// Group g has figures in the item being walked.
void TWalker::touch(int g) {
  if (touched_flag_[g]) return;
  touched_flag_[g] = 1;
  touched_.push_back(g);
}

void TWalker::credit_group(int g, bool tie, uint64 count, double mass, const uint64* win,
                           int champion, const TSplit& split) {
  touch(g);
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

// Records that the group of slot finishes first (alone, or tied when tie) in
// the outcomes of lanes.
void TWalker::credit_leaf(const TNode& node, const TLeaf& leaf, int slot, unsigned lanes,
                          bool tie) {
  const int g = node.group[slot];
  touch(g);
  double mass = 0;
  // The seeded probability of the outcomes, and of those of them in which
  // the first team of each next game the leaf plays wins.
  double with_a[kLeafGames] = {};
  for (unsigned l = lanes; l; l &= l - 1) {
    const int o = std::countr_zero(l);
    const double m = leaf.mass[o];
    mass += m;
    for (int i = 0; i < leaf.played; ++i) with_a[i] += leaf.first_wins[i] >> o & 1 ? m : 0.0;
  }
  // The winners decided above, and the teams that win a game of the leaf in
  // every one of the outcomes.
  uint64 win[kRounds];
  std::copy(node.win, node.win + kRounds, win);
  for (int i = 0; i < leaf.games; ++i) {
    const int r = game_round(leaf.game[i]);
    for (int j = 1; j <= leaf.teams[i]; ++j)
      if (!(lanes & ~leaf.wins[i][j])) win[r] |= uint64{1} << leaf.team[i][j];
  }
  const uint64 count = static_cast<uint64>(lane_count(lanes));
  (tie ? mass_tied_ : mass_alone_)[g] += mass;
  tally_first(*tally_, g, tie, count, win, leaf.champion);
  if (leaf.champion < 0) {  // the final is one of the leaf's games
    uint64* champions = tally_->champions.data() + static_cast<size_t>(g) * kTeams;
    const int i = leaf.final_at;
    for (int j = 1; j <= leaf.teams[i]; ++j)
      champions[leaf.team[i][j]] += static_cast<uint64>(lane_count(lanes & leaf.wins[i][j]));
  }
  uint64* first = tally_->first_if_a.data() + static_cast<size_t>(g) * next_count_;
  double* next = next_mass_.data() + static_cast<size_t>(g) * 2 * next_count_;
  for (int i = 0; i < leaf.first_won; ++i) {
    const int k = leaf.by_first[i];
    first[k] += count;
    next[2 * k] += mass;
  }
  for (int i = 0; i < leaf.second_won; ++i) next[2 * leaf.by_second[i] + 1] += mass;
  for (int i = 0; i < leaf.played; ++i) {
    const int k = leaf.in_leaf[i];
    first[k] += static_cast<uint64>(lane_count(lanes & leaf.first_wins[i]));
    next[2 * k] += with_a[i];
    next[2 * k + 1] += mass - with_a[i];
  }
}

void TWalker::play_leaf(const TNode& node, int16 least, bool coins) {
  TLeaf& leaf = *leaf_;
  leaf.lanes = 0;
  if (coins) {
    coin_outcomes(tree_, state_, leaf, node.mass);
  } else {
    const int saved_next = state_.next;
    leaf_outcomes(tree_, state_, leaf, node.mass);
    state_.next = saved_next;
    give_slots(leaf);
  }
  leaf.all = all_lanes(leaf.lanes);
  leaf.champion = state_.winner[kFinal];
  leaf.final_at = 0;

  // The points of each game by outcome, for each team that wins it somewhere
  // (under a bonus by the loser, see loser_points).
  if (!tree_.by_loser) pick_points(tree_, leaf);
  const int8* rows[kLeafGames];
  for (int i = 0; i < kLeafGames; ++i) {
    rows[i] = leaf.no_picks.data();
    if (i >= leaf.games) continue;
    const int g = leaf.game[i];
    if (g == kFinal) leaf.final_at = i;
    rows[i] = node.picks + static_cast<size_t>(tree_.open_index[g]) * node.stride;
  }
  leaf.first_won = leaf.second_won = leaf.played = 0;
  if (next_count_) {
    const TNextGames& next = *shared_.next;
    for (int k = 0; k < next_count_; ++k) {
      const int g = next.game[k];
      const int8 a = next.team[k][0];
      if (state_.winner[g] >= 0) {
        if (state_.winner[g] == a)
          leaf.by_first[leaf.first_won++] = static_cast<int8>(k);
        else
          leaf.by_second[leaf.second_won++] = static_cast<int8>(k);
        continue;
      }
      int i = 0;
      while (leaf.game[i] != g) ++i;
      leaf.in_leaf[leaf.played] = static_cast<int8>(k);
      leaf.first_wins[leaf.played++] = leaf.wins[i][leaf.slot_of[i][a + 1]];
    }
  }

  if (tree_.by_loser) loser_points(tree_, state_, leaf);

  // Each group's totals in every outcome, the top of each, and the groups
  // that hold a top somewhere with the weight that holds each.
  // Only the slots that can reach the top now: those whose most is least at
  // least.
  int* __restrict slots = leaf.slots.data();
  int count = 0;
  for (int k = 0; k < node.count; ++k) {
    slots[count] = k;
    count += node.mx[k] >= least;
  }
  TLanes* __restrict totals = leaf.totals.data();
  TLanes top;
  const TLanes* points[kLeafGames];
  if (tree_.by_loser) {
    const TLoserCell* cells[kLeafGames];
    for (int i = 0; i < leaf.games; ++i)
      cells[i] = node.loser + static_cast<size_t>(tree_.open_index[leaf.game[i]]) * node.stride;
    for (int i = leaf.games; i < kLeafGames; ++i) points[i] = &leaf.points[i][0];
    for (int c = 0; c < count; ++c) {
      const int k = slots[c];
      for (int i = 0; i < leaf.games; ++i) {
        const TLoserCell& cell = cells[i][k];
        points[i] = &leaf.own_points[i][6 * (cell.event_pick == leaf.above[i]) + cell.coin];
      }
      add_lanes(node.s[k], points, totals[c], top, c == 0);
    }
  } else {
    for (int c = 0; c < count; ++c) {
      const int k = slots[c];
      for (int i = 0; i < kLeafGames; ++i)
        points[i] = &leaf.points[i][leaf.slot_of[i][rows[i][k] + 1]];
      add_lanes(node.s[k], points, totals[c], top, c == 0);
    }
  }
  int holders[kLeafLanes] = {};
  leaf.top_slots.clear();
  leaf.top_lanes.clear();
  for (int c = 0; c < count; ++c) {
    const int k = slots[c];
    const unsigned lanes = equal_lanes(totals[c], top) & leaf.all;
    if (!lanes) continue;
    for (unsigned l = lanes; l; l &= l - 1) holders[std::countr_zero(l)] += node.weight[k];
    leaf.top_slots.push_back(k);
    leaf.top_lanes.push_back(lanes);
  }
  unsigned alone = 0;
  for (int l = 0; l < kLeafLanes; ++l) alone |= unsigned{holders[l] == 1} << l;
  for (size_t i = 0; i < leaf.top_slots.size(); ++i) {
    const unsigned lanes = leaf.top_lanes[i];
    if (lanes & alone) credit_leaf(node, leaf, leaf.top_slots[i], lanes & alone, false);
    if (lanes & ~alone) credit_leaf(node, leaf, leaf.top_slots[i], lanes & ~alone, true);
  }
  clear_slots(leaf);
}

// The totals and most of node after team won the open games of path (its
// free game first, then those below), into child (which may be node): the
// points of each, and under a bonus by the loser the bonus of the game above
// whose loser team now is.
void TWalker::add_winner(const TNode& node, TNode& child, int team, const int8* path, int len) {
  for (int p = 0; p < len; ++p)
    child.win[game_round(tree_.open_game[path[p]])] |= uint64{1} << team;
  add_path_points(tree_, state_.winner, node.picks, node.loser, node.stride, node.count, team, path,
                  len, node.s, node.mx, child.s, child.mx);
}

bool TWalker::visit(int depth, TNode& node) {
  if (++nodes_ % kCheckEvery == 0) {
    flush();
    if (stopped_) return false;
  }
  // Under a bonus by the loser a leaf's games must each have their two
  // teams known: the bonuses of a game and of the game above it are played
  // out by the nodes.
  bool leaf = tree_.open - state_.decided <= kLeafGames;
  bool coins = false;
  if (leaf) {
    coins = gather_leaf(tree_, state_, *leaf_);
    leaf = coins || !tree_.by_loser;
  }
  int16 top = 0;
  if (settle(depth, node, !leaf, top)) {
    done_ += uint64{1} << (tree_.open - state_.decided);
    return true;
  }
  if (leaf) {
    play_leaf(node, top, coins);
    done_ += uint64{1} << (tree_.open - state_.decided);
    return true;
  }
  return play_each_winner(tree_, state_, node, levels_[depth + 1],
                          [&](TNode& child, int team, const int8* path, int len) {
                            add_winner(node, child, team, path, len);
                            return visit(depth + 1, child);
                          });
}

// Counts the subtree at once when its winners are settled (true), else takes
// out the groups that cannot reach the top.
bool TWalker::settle(int depth, TNode& node, bool may_compact, int16& top) {
  const int count = node.count;
  const int16* s = node.s;
  const int16* mx = node.mx;
  top = -1;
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
  if (may_compact && contenders * 4 <= count * 3 && count - contenders >= 16)
    compact(depth, node, top);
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
  if (tree_.by_loser) {
    level.loser.resize(static_cast<size_t>(tree_.open) * kept);
    keep_open_rows(tree_, state_, node.picks, node.loser, node.stride, slots_.data(), kept,
                   level.picks.data(), level.loser.data());
    node.loser = level.loser.data();
  } else {
    keep_open_rows(tree_, state_, node.picks, node.stride, slots_.data(), kept, level.picks.data());
  }
  node.count = kept;
  node.picks = level.picks.data();
  node.stride = kept;
  node.weight = level.weight.data();
  node.group = level.group.data();
}

}  // namespace chances_detail
