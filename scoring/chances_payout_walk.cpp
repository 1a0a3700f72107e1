#include "scoring/chances_payout_walk.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scoring/chances_totals.h"
#include "scoring/payouts.h"

namespace chances_detail {

namespace {

// Nodes between two looks at the stop flags.
constexpr uint64 kCheckEvery = 1024;
// Below every total.
constexpr int16 kNone = INT16_MIN;
// Ties up to this many entries take their share from a table.
constexpr int kShareCounts = 64;

// Weights at a level, saturated: a lane at the most is counted again plainly.
constexpr int kMostWeight = 65535;

// out = base plus the rows of points lane by lane, and best the greater of
// itself and out.
inline void add_rows(int16 base, const TLanes* const* points, int count, TLanes& out,
                     TLanes& best) {
#if defined(__SSE2__)
  for (int part = 0; part < kLeafLanes / 8; ++part) {
    __m128i sum = _mm_set1_epi16(base);
    for (int i = 0; i < count; ++i) sum = _mm_add_epi16(sum, load_part(*points[i], part));
    store_part(out, part, sum);
    store_part(best, part, _mm_max_epi16(sum, load_part(best, part)));
  }
#else
  for (int l = 0; l < kLeafLanes; ++l) {
    int sum = base;
    for (int i = 0; i < count; ++i) sum += points[i]->lane[l];
    out.lane[l] = static_cast<int16>(sum);
    best.lane[l] = std::max(best.lane[l], out.lane[l]);
  }
#endif
}

// Over the rows of totals (weight[c] each): the weight holding level in each
// lane (saturated at kMostWeight), and next, the greatest total below it.
inline void level_pass(const TLanes* totals, const int* weight, int count, const TLanes& level,
                       std::uint16_t* held, TLanes& next) {
#if defined(__SSE2__)
  const __m128i none = _mm_set1_epi16(INT16_MIN);
  __m128i w[kLeafLanes / 8], n[kLeafLanes / 8], v[kLeafLanes / 8];
  for (int part = 0; part < kLeafLanes / 8; ++part) {
    w[part] = _mm_setzero_si128();
    n[part] = none;
    v[part] = load_part(level, part);
  }
  for (int c = 0; c < count; ++c) {
    const __m128i wc = _mm_set1_epi16(static_cast<short>(std::min(weight[c], kMostWeight)));
    for (int part = 0; part < kLeafLanes / 8; ++part) {
      const __m128i t = load_part(totals[c], part);
      w[part] = _mm_adds_epu16(w[part], _mm_and_si128(_mm_cmpeq_epi16(t, v[part]), wc));
      const __m128i below = _mm_cmplt_epi16(t, v[part]);
      n[part] = _mm_max_epi16(n[part],
                              _mm_or_si128(_mm_and_si128(below, t), _mm_andnot_si128(below, none)));
    }
  }
  for (int part = 0; part < kLeafLanes / 8; ++part) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(held + 8 * part), w[part]);
    store_part(next, part, n[part]);
  }
#else
  for (int l = 0; l < kLeafLanes; ++l) {
    int w = 0;
    int16 n = INT16_MIN;
    for (int c = 0; c < count; ++c) {
      const int16 t = totals[c].lane[l];
      if (t == level.lane[l]) w += weight[c];
      if (t < level.lane[l]) n = std::max(n, t);
    }
    held[l] = static_cast<std::uint16_t>(std::min(w, kMostWeight));
    next.lane[l] = n;
  }
#endif
}

// to the lesser of itself and from lane by lane.
inline void min_rows(TLanes& to, const TLanes& from) {
#if defined(__SSE2__)
  for (int part = 0; part < kLeafLanes / 8; ++part)
    store_part(to, part, _mm_min_epi16(load_part(to, part), load_part(from, part)));
#else
  for (int l = 0; l < kLeafLanes; ++l) to.lane[l] = std::min(to.lane[l], from.lane[l]);
#endif
}

// The lanes in which t is at least low, a bit each.
inline unsigned lanes_at_least(const TLanes& t, const TLanes& low) {
#if defined(__SSE2__)
  unsigned lanes = 0;
  for (int part = 0; part < kLeafLanes / 8; part += 2) {
    const __m128i lo = _mm_cmplt_epi16(load_part(t, part), load_part(low, part));
    const __m128i hi = _mm_cmplt_epi16(load_part(t, part + 1), load_part(low, part + 1));
    lanes |= static_cast<unsigned>(~_mm_movemask_epi8(_mm_packs_epi16(lo, hi)) & 0xffff)
             << (8 * part);
  }
  return lanes;
#else
  unsigned lanes = 0;
  for (int l = 0; l < kLeafLanes; ++l) lanes |= unsigned{t.lane[l] >= low.lane[l]} << l;
  return lanes;
#endif
}

}  // namespace

void TPayoutSums::reset(int groups) {
  coin.assign(groups, {});
  seeded.assign(groups, {});
}

void TPayoutSums::add(const TPayoutSums& other) {
  for (size_t g = 0; g < coin.size(); ++g) {
    coin[g].add(other.coin[g]);
    seeded[g].add(other.seeded[g]);
  }
}

void TPayoutSums::add_item(const std::vector<TGroupPayout>& item, int open, double pot) {
  // An entry takes the pot at most in each outcome: shares of it from 0 to 1.
  const double per_outcome = std::ldexp(1.0 / pot, -open);
  for (const TGroupPayout& p : item) {
    coin[p.group].add(p.coin * per_outcome);
    seeded[p.group].add(p.seeded / pot);
  }
}

// The outcomes of the open games left in a subtree, what the groups score in
// them, and the paid places of each.
struct TPayoutWalker::TLeaf : TLeafOutcomes {
  std::vector<int> slots;      // the slots played out
  std::vector<int> weights;    // and their weights
  std::vector<TLanes> totals;  // of each of them
  // By level (the distinct totals of each outcome from the top down, as
  // far as the paid places reach): the total, and what it pays each entry
  // holding it, plainly and weighed by the outcome's odds.
  std::vector<TLanes> value;
  std::vector<double> pays, seeded;  // kLeafLanes a level
  std::vector<double> share_table;   // share_table[(place - 1) * kShareCounts + count - 1]
};

TPayoutWalker::TPayoutWalker(const TPayoutShared& shared)
    : shared_(shared), tree_(*shared.tree), groups_(*shared.groups) {
  const int n = groups_.count;
  paid_ = std::max(1, static_cast<int>(shared.rules->payouts.size()));
  levels_.resize(static_cast<size_t>(tree_.open) + 2);
  for (TLevel& level : levels_) {
    level.s.resize(n);
    level.mx.resize(n);
  }
  identity_.resize(n);
  for (int g = 0; g < n; ++g) identity_[g] = g;
  slots_.resize(n);
  leaf_ = std::make_unique<TLeaf>();
  leaf_->slots.resize(n);
  leaf_->weights.resize(n);
  // Each level of a leaf adds an entry at least to every outcome not yet
  // filled to the paid places.
  leaf_->value.resize(paid_);
  leaf_->pays.resize(static_cast<size_t>(paid_) * kLeafLanes);
  leaf_->seeded.resize(static_cast<size_t>(paid_) * kLeafLanes);
  leaf_->totals.resize(n);
  leaf_->share_table.resize(static_cast<size_t>(paid_) * kShareCounts);
  for (int p = 1; p <= paid_; ++p)
    for (int c = 1; c <= kShareCounts; ++c)
      leaf_->share_table[static_cast<size_t>(p - 1) * kShareCounts + c - 1] =
          place_share_cents(*shared.rules, shared.pot, p, c);
  coin_.assign(n, 0);
  seeded_.assign(n, 0);
  touched_flag_.assign(n, 0);
}

TPayoutWalker::~TPayoutWalker() = default;

// What each of count entries tied at place takes (place at most paid_).
double TPayoutWalker::share(int place, int count) const {
  if (count <= kShareCounts)
    return leaf_->share_table[static_cast<size_t>(place - 1) * kShareCounts + count - 1];
  return place_share_cents(*shared_.rules, shared_.pot, place, count);
}

void TPayoutWalker::flush() {
  if (done_) shared_.outcomes_done->fetch_add(done_, std::memory_order_relaxed);
  done_ = 0;
  if (shared_.stop->load(std::memory_order_relaxed) ||
      (shared_.cancel && shared_.cancel->load(std::memory_order_relaxed)))
    stopped_ = true;
}

bool TPayoutWalker::walk(const TItem& item, std::vector<TGroupPayout>& payouts) {
  payouts.clear();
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
  if (tree_.by_loser) {
    node.loser = groups_.loser.data();
  }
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
    payouts.push_back({g, coin_[g], seeded_[g]});
    coin_[g] = seeded_[g] = 0;
    touched_flag_[g] = 0;
  }
  return ok && !stopped_;
}

// Group g takes cents over the outcomes counted, seeded weighed by their odds.
void TPayoutWalker::pay(int g, double cents, double seeded) {
  if (!touched_flag_[g]) {
    touched_flag_[g] = 1;
    touched_.push_back(g);
  }
  coin_[g] += cents;
  seeded_[g] += seeded;
}

// The totals and most of node after team won the open games of path, into
// child (which may be node).
void TPayoutWalker::add_winner(const TNode& node, TNode& child, int team, const int8* path,
                               int len) {
  add_path_points(tree_, state_.winner, node.picks, node.loser, node.stride, node.count, team, path,
                  len, node.s, node.mx, child.s, child.mx);
}

bool TPayoutWalker::visit(int depth, TNode& node) {
  if (++nodes_ % kCheckEvery == 0) {
    flush();
    if (stopped_) return false;
  }
  const int left = tree_.open - state_.decided;
  // Under a bonus by the loser a leaf's games must each have their two
  // teams known: the bonuses of a game and of the game above it are played
  // out by the nodes.
  bool leaf = left <= kLeafGames;
  bool coins = false;
  if (leaf) {
    coins = gather_leaf(tree_, state_, *leaf_);
    leaf = coins || !tree_.by_loser;
  }
  int16 floor = kNone;
  if (settle(depth, node, !leaf, floor)) {
    done_ += uint64{1} << left;
    return true;
  }
  if (leaf) {
    play_leaf(node, floor, coins);
    done_ += uint64{1} << left;
    return true;
  }
  return play_each_winner(tree_, state_, node, levels_[depth + 1],
                          [&](TNode& child, int team, const int8* path, int len) {
                            add_winner(node, child, team, path, len);
                            return visit(depth + 1, child);
                          });
}

// Pays the subtree at once when its paid places are settled (true); else
// gives floor, the least total now of the paid places' best, and takes out
// the groups whose most is below it.
bool TPayoutWalker::settle(int depth, TNode& node, bool may_compact, int16& floor) {
  const int count = node.count;
  const int16* s = node.s;
  const int16* mx = node.mx;
  const int* w = node.weight;
  // The best totals now, by weight, as far as the paid places reach.
  top_.clear();
  int held = 0;
  int16 least = kNone;  // the least of them once they fill the paid places
  for (int k = 0; k < count; ++k) {
    const int16 v = s[k];
    if (v < least) continue;
    auto at = std::find_if(top_.begin(), top_.end(), [&](const auto& t) { return t.first <= v; });
    if (at != top_.end() && at->first == v)
      at->second += w[k];
    else
      top_.insert(at, {v, w[k]});
    held += w[k];
    while (held - top_.back().second >= paid_) {
      held -= top_.back().second;
      top_.pop_back();
    }
    if (held >= paid_) least = top_.back().first;
  }
  floor = held >= paid_ ? top_.back().first : kNone;

  // From the top down: the groups that can reach the best total of those
  // not placed yet, while that is one group, or all frozen at it.
  placed_.clear();
  int filled = 0;
  int bound = INT_MAX;  // the groups not placed yet have a most below it
  int16 best = top_.front().first;
  for (;;) {
    // Out at the second group there while one of them is not frozen.
    int weight = 0, slots = 0;
    bool frozen = true;
    for (int k = 0; k < count; ++k) {
      if (mx[k] >= bound || mx[k] < best) continue;
      weight += w[k];
      frozen &= s[k] == mx[k];
      if (++slots > 1 && !frozen) break;
    }
    if (slots > 1 && !frozen) break;
    const double each = share(filled + 1, weight);
    for (int k = 0; k < count; ++k)
      if (mx[k] < bound && mx[k] >= best) placed_.push_back({k, each});
    filled += weight;
    bound = best;
    if (filled >= paid_) {
      bound = INT_MIN;
      break;
    }
    best = kNone;
    for (int k = 0; k < count; ++k)
      if (mx[k] < bound) best = std::max(best, s[k]);
    if (best == kNone) {
      bound = INT_MIN;
      break;
    }
  }
  if (bound == INT_MIN) {
    const double outcomes = std::ldexp(1.0, tree_.open - state_.decided);
    for (const auto& [k, each] : placed_)
      if (each != 0) pay(node.group[k], each * outcomes, each * node.mass);
    return true;
  }
  if (may_compact) {
    int kept = 0;
    for (int k = 0; k < count; ++k) kept += mx[k] >= floor;
    if (kept * 4 <= count * 3 && count - kept >= 16) compact(depth, node, floor);
  }
  return false;
}

// Lays out the groups that can still be paid anew for the levels below.
void TPayoutWalker::compact(int depth, TNode& node, int16 floor) {
  TLevel& level = levels_[depth];
  int16* s = node.s;
  int16* mx = node.mx;
  int kept = 0;
  level.weight.resize(node.count);
  level.group.resize(node.count);
  int* __restrict weight = level.weight.data();
  int* __restrict group = level.group.data();
  int* __restrict slots = slots_.data();
  for (int k = 0; k < node.count; ++k) {
    const int16 most = mx[k];
    weight[kept] = node.weight[k];
    group[kept] = node.group[k];
    s[kept] = s[k];
    mx[kept] = most;
    slots[kept] = k;
    kept += most >= floor;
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

// Plays out the open games left in the subtree of node at once: the totals
// of the groups that can still be paid in every outcome, each outcome's
// distinct totals from the top down as far as the paid places reach, and
// what each group takes.
void TPayoutWalker::play_leaf(const TNode& node, int16 floor, bool coins) {
  TLeaf& leaf = *leaf_;
  if (coins) {
    coin_outcomes(tree_, state_, leaf, node.mass);
  } else {
    leaf.lanes = 0;
    const int saved_next = state_.next;
    leaf_outcomes(tree_, state_, leaf, node.mass);
    state_.next = saved_next;
    give_slots(leaf);
  }
  leaf.all = all_lanes(leaf.lanes);
  const int8* rows[kLeafGames];
  for (int i = 0; i < leaf.games; ++i)
    rows[i] = node.picks + static_cast<size_t>(tree_.open_index[leaf.game[i]]) * node.stride;
  if (tree_.by_loser)
    loser_points(tree_, state_, leaf);
  else
    pick_points(tree_, leaf);

  // The totals of the slots that can still be paid, and the best of each
  // outcome.
  int count = 0;
  for (int k = 0; k < node.count; ++k) {
    leaf.slots[count] = k;
    count += node.mx[k] >= floor;
  }
  TLanes level;
  std::fill(level.lane, level.lane + kLeafLanes, kNone);
  const TLanes* points[kLeafGames];
  const TLoserCell* cells[kLeafGames];
  if (tree_.by_loser) {
    for (int i = 0; i < leaf.games; ++i)
      cells[i] = node.loser + static_cast<size_t>(tree_.open_index[leaf.game[i]]) * node.stride;
  }
  for (int c = 0; c < count; ++c) {
    const int k = leaf.slots[c];
    leaf.weights[c] = node.weight[k];
    for (int i = 0; i < leaf.games; ++i) {
      if (tree_.by_loser) {
        const TLoserCell& cell = cells[i][k];
        points[i] = &leaf.own_points[i][6 * (cell.event_pick == leaf.above[i]) + cell.coin];
      } else {
        points[i] = &leaf.points[i][leaf.slot_of[i][rows[i][k] + 1]];
      }
    }
    add_rows(node.s[k], points, leaf.games, leaf.totals[c], level);
  }
  // The slots whose total now is floor or more weigh the paid places at
  // least: in each outcome the least of their totals is a bound below the
  // paid ones. The slots under it in every outcome are never paid here.
  if (floor != kNone) {
    TLanes bound;
    std::fill(bound.lane, bound.lane + kLeafLanes, INT16_MAX);
    for (int c = 0; c < count; ++c)
      if (node.s[leaf.slots[c]] >= floor) min_rows(bound, leaf.totals[c]);
    int kept = 0;
    for (int c = 0; c < count; ++c) {
      leaf.slots[kept] = leaf.slots[c];
      leaf.weights[kept] = leaf.weights[c];
      leaf.totals[kept] = leaf.totals[c];
      kept += (lanes_at_least(leaf.totals[c], bound) & leaf.all) != 0;
    }
    count = kept;
  }

  // Level by level from the best down, the weight holding each outcome's
  // total there and what it pays; low: the least total paid in each.
  size_t levels = 0;
  int held[kLeafLanes] = {};
  TLanes low;
  std::fill(low.lane, low.lane + kLeafLanes, INT16_MAX);
  for (;;) {
    std::uint16_t weight[kLeafLanes];
    TLanes next;
    level_pass(leaf.totals.data(), leaf.weights.data(), count, level, weight, next);
    bool more = false;
    for (int l = 0; l < kLeafLanes; ++l) {
      int w = weight[l];
      if (w == kMostWeight) {  // saturated: counted plainly
        w = 0;
        for (int c = 0; c < count; ++c)
          w += leaf.totals[c].lane[l] == level.lane[l] ? leaf.weights[c] : 0;
      }
      double each = 0;
      if (leaf.all >> l & 1 && level.lane[l] != kNone && held[l] < paid_) {
        each = share(held[l] + 1, w);
        low.lane[l] = level.lane[l];
      }
      leaf.pays[levels * kLeafLanes + l] = each;
      leaf.seeded[levels * kLeafLanes + l] = each * leaf.mass[l];
      held[l] += w;
      more |= leaf.all >> l & 1 && next.lane[l] != kNone && held[l] < paid_;
    }
    leaf.value[levels++] = level;
    if (!more) break;
    level = next;
  }

  // What each slot takes: in every outcome where its total is paid, the
  // share of the level it holds.
  for (int c = 0; c < count; ++c) {
    const TLanes& t = leaf.totals[c];
    unsigned paid = lanes_at_least(t, low) & leaf.all;
    if (!paid) continue;
    double cents = 0, seeded = 0;
    for (size_t d = 0; d < levels && paid; ++d) {
      const unsigned at = lanes_at_least(t, leaf.value[d]) & paid;
      paid &= ~at;
      const double* pays = leaf.pays.data() + d * kLeafLanes;
      const double* weighed = leaf.seeded.data() + d * kLeafLanes;
      for (unsigned lanes = at; lanes; lanes &= lanes - 1) {
        const int l = std::countr_zero(lanes);
        cents += pays[l];
        seeded += weighed[l];
      }
    }
    pay(node.group[leaf.slots[c]], cents, seeded);
  }
  clear_slots(leaf);
}

}  // namespace chances_detail
