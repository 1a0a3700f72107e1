#include "scoring/chances_playout.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include "scoring/chances_threads.h"
#include "scoring/chances_tree.h"
#include "scoring/payouts.h"
#include "scoring/rules_score.h"
#include "scoring/tie_breaker.h"
#include "sys/processors.h"

namespace {

using chances_detail::seeded_win;
using uint64 = std::uint64_t;
using int64 = std::int64_t;

// Open games decided before the work is shared out: the same items whatever
// the threads, since the seeded sums are added item by item.
constexpr int kPrefixGames = 8;
constexpr uint64 kDrawBlock = 4096;

struct TOpenGame {
  int r = 0;
  int j = 0;
  int first = 0;  // the first team of the game's range
};

// What every worker reads: the decided games, the open ones, who picked
// what, and how tied totals are ranked.
struct TBoard {
  const TPoolRules* rules = nullptr;
  std::span<const TEntry> entries;
  int16 key[kRounds][kSlots];
  std::vector<TOpenGame> open;  // round by round
  // pickers[k][t - first]: the entries that picked team t in open game k.
  std::vector<std::vector<std::vector<int>>> pickers;
  // The entries that picked the winner of the decided game whose loser open
  // game k's winner is (a bonus by the loser counts then); empty without.
  std::vector<std::vector<int>> parent_pickers;
  bool per_entry = false;  // a pick's points depend on the entry's other picks
  bool asks_loser = false;
  std::vector<int> base;  // totals now
  std::vector<int> sub;   // tie-breaker order among equal totals: larger first
  int64 levels = 1;
  bool pays = false;
  double pot = 0;
  int paid_places = 0;
  const std::atomic<bool>* cancel = nullptr;
  std::atomic<bool> stop{false};
};

// What one work item adds in floating point, added in the items' order.
struct TItemSums {
  std::vector<double> seeded_alone, seeded_tied, expected, seeded_expected;
  void reset(std::size_t n) {
    seeded_alone.assign(n, 0);
    seeded_tied.assign(n, 0);
    expected.assign(n, 0);
    seeded_expected.assign(n, 0);
  }
};

// What a thread counts, the same in any order.
struct TCounts {
  std::vector<uint64> alone, tied;
  std::vector<int> best, worst, most;
  explicit TCounts(std::size_t n)
      : alone(n, 0), tied(n, 0), best(n, INT_MAX), worst(n, 0), most(n, 0) {}
};

uint64 split_mix(uint64& x) {
  uint64 z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

class TPlayer {
 public:
  explicit TPlayer(const TBoard& board) : b_(board), total_(board.base), keys_(board.base.size()) {
    std::memcpy(key_, board.key, sizeof key_);
  }
  // Where the outcomes played next are counted: the thread's own counts.
  void use(TCounts& counts) { counts_ = &counts; }

  // Every outcome of open games from..end after the prefix item; false when
  // stopped.
  bool walk_item(uint64 item, int prefix, TItemSums& sums) {
    double w = 1;
    for (int k = 0; k < prefix; ++k) {
      const auto [a, other] = teams(k, item >> k & 1);
      w *= seeded_win(a, other);
      decide(k, a, 1);
    }
    const bool ok = descend(prefix, w, sums);
    for (int k = prefix - 1; k >= 0; --k) decide(k, key_[b_.open[k].r][b_.open[k].j], -1);
    return ok;
  }

  // count outcomes drawn from block, uniformly or by the seeded odds.
  bool draw_block(uint64 seed, uint64 block, bool seeded, uint64 count, TItemSums& sums) {
    uint64 state = seed * 0xD1B54A32D192ED03ull + 2 * block + (seeded ? 1 : 0);
    const int n = static_cast<int>(b_.open.size());
    for (uint64 d = 0; d < count; ++d) {
      if ((d & 255) == 0 && stopped()) return false;
      for (int k = 0; k < n; ++k) {
        const auto [a, other] = teams(k, 0);
        const double u = static_cast<double>(split_mix(state) >> 11) * 0x1.0p-53;
        const double p = seeded ? seeded_win(a, other) : 0.5;
        decide(k, u < p ? a : other, 1);
      }
      leaf(1, sums, !seeded, seeded, false);
      for (int k = n - 1; k >= 0; --k) decide(k, key_[b_.open[k].r][b_.open[k].j], -1);
    }
    return true;
  }

 private:
  bool stopped() {
    if (b_.stop.load(std::memory_order_relaxed)) return true;
    return b_.cancel && b_.cancel->load(std::memory_order_relaxed);
  }

  // The teams of open game k, the one taken (second: from its lower feeder) first.
  std::pair<int, int> teams(int k, bool second) const {
    const TOpenGame& g = b_.open[k];
    const int a = g.r == 0 ? 2 * g.j : key_[g.r - 1][2 * g.j];
    const int c = g.r == 0 ? 2 * g.j + 1 : key_[g.r - 1][2 * g.j + 1];
    return second ? std::pair{c, a} : std::pair{a, c};
  }

  bool descend(int k, double w, TItemSums& sums) {
    if (k == static_cast<int>(b_.open.size())) {
      if ((++leaves_ & 1023) == 0 && stopped()) return false;
      leaf(w, sums, true, true, true);
      return true;
    }
    for (int side = 0; side < 2; ++side) {
      const auto [a, other] = teams(k, side);
      decide(k, a, 1);
      const bool ok = descend(k + 1, w * seeded_win(a, other), sums);
      decide(k, a, -1);
      if (!ok) return false;
    }
    return true;
  }

  // Open game k won by team (sign 1), or taken back (sign -1).
  void decide(int k, int team, int sign) {
    const TOpenGame& g = b_.open[k];
    const TPoolRules& rules = *b_.rules;
    key_[g.r][g.j] = static_cast<int16>(team);
    const std::vector<int>& pickers = b_.pickers[k][static_cast<std::size_t>(team - g.first)];
    if (b_.per_entry) {
      for (const int e : pickers)
        total_[e] += sign * right_pick_points(rules, b_.entries[e].picks, key_, g.r, g.j);
    } else if (!pickers.empty()) {
      const int points =
          sign * right_pick_points(rules, b_.entries[pickers[0]].picks, key_, g.r, g.j);
      for (const int e : pickers) total_[e] += points;
    }
    const std::vector<int>& parent = b_.parent_pickers[k];
    if (!parent.empty()) {
      // The decided game above now knows its loser.
      int after[2] = {0, 0}, before[2] = {0, 0};
      for (std::size_t i = 0; i < parent.size(); ++i) {
        if (!b_.per_entry && i > 0) {
          total_[parent[i]] += sign * (after[0] - before[0]);
          continue;
        }
        const int16(*picks)[kSlots] = b_.entries[parent[i]].picks;
        after[0] = right_pick_points(rules, picks, key_, g.r + 1, g.j / 2);
        key_[g.r][g.j] = -1;
        before[0] = right_pick_points(rules, picks, key_, g.r + 1, g.j / 2);
        key_[g.r][g.j] = static_cast<int16>(team);
        total_[parent[i]] += sign * (after[0] - before[0]);
      }
    }
    if (sign < 0) key_[g.r][g.j] = -1;
  }

  // One outcome, of seeded weight w: who finishes where and takes what.
  void leaf(double w, TItemSums& sums, bool coin, bool seeded, bool places) {
    const std::size_t n = total_.size();
    int64 lo = LLONG_MAX, hi = LLONG_MIN;
    for (std::size_t e = 0; e < n; ++e) {
      const int64 k = total_[e] * b_.levels + b_.sub[e];
      keys_[e] = k;
      lo = std::min(lo, k);
      hi = std::max(hi, k);
    }
    const std::size_t range = static_cast<std::size_t>(hi - lo + 1);
    if (count_.size() < range) {
      count_.resize(range);
      place_.resize(range);
      share_.resize(range);
    }
    std::fill(count_.begin(), count_.begin() + static_cast<std::ptrdiff_t>(range), 0);
    for (std::size_t e = 0; e < n; ++e) ++count_[static_cast<std::size_t>(keys_[e] - lo)];
    int above = 0;
    for (std::size_t i = range; i-- > 0;) {
      const int c = count_[i];
      if (!c) continue;
      place_[i] = above + 1;
      share_[i] = b_.pays && above < b_.paid_places
                      ? place_share_cents(*b_.rules, b_.pot, above + 1, c)
                      : 0;
      above += c;
    }
    for (std::size_t e = 0; e < n; ++e) {
      const std::size_t i = static_cast<std::size_t>(keys_[e] - lo);
      const int place = place_[i];
      counts_->most[e] = std::max(counts_->most[e], total_[e]);
      if (places) {
        counts_->best[e] = std::min(counts_->best[e], place);
        counts_->worst[e] = std::max(counts_->worst[e], place);
      }
      if (place == 1) {
        const bool alone = count_[i] == 1;
        if (coin) ++(alone ? counts_->alone : counts_->tied)[e];
        if (seeded) (alone ? sums.seeded_alone : sums.seeded_tied)[e] += w;
      }
      if (const double s = share_[i]; s != 0) {
        if (coin) sums.expected[e] += s;
        if (seeded) sums.seeded_expected[e] += s * w;
      }
    }
  }

  const TBoard& b_;
  TCounts* counts_ = nullptr;
  int16 key_[kRounds][kSlots];
  std::vector<int> total_;
  std::vector<int64> keys_;
  std::vector<int> count_, place_;
  std::vector<double> share_;
  uint64 leaves_ = 0;
};

void make_board(const int16 key[][kSlots], std::span<const TEntry> entries,
                const TChancesOptions& options, int real_total, TBoard& b) {
  const TPoolRules& rules = options.rules;
  b.rules = &rules;
  b.entries = entries;
  b.cancel = options.cancel;
  chances_detail::TTree tree;
  chances_detail::make_tree(key, tree, rules);
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      b.key[r][j] = tree.winner[chances_detail::game_id(r, j)];
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      if (b.key[r][j] < 0) b.open.push_back({r, j, j << (r + 1)});
  b.asks_loser = bonus_asks_loser(rules.bonus);
  b.per_entry = rules.bonus == TBonus::SeedDiff;
  const std::size_t n = entries.size();
  b.pickers.resize(b.open.size());
  b.parent_pickers.resize(b.open.size());
  for (std::size_t k = 0; k < b.open.size(); ++k) {
    const TOpenGame& g = b.open[k];
    b.pickers[k].resize(std::size_t{2} << g.r);
    for (std::size_t e = 0; e < n; ++e) {
      const int pick = entries[e].picks[g.r][g.j];
      if (pick >= g.first && pick < g.first + (2 << g.r))
        b.pickers[k][static_cast<std::size_t>(pick - g.first)].push_back(static_cast<int>(e));
    }
    if (!b.asks_loser || g.r + 1 >= kRounds) continue;
    const int w = b.key[g.r + 1][g.j / 2];
    if (w < 0 || (w >> (g.r + 1)) == g.j) continue;  // open, or its winner came from here
    for (std::size_t e = 0; e < n; ++e)
      if (entries[e].picks[g.r + 1][g.j / 2] == w)
        b.parent_pickers[k].push_back(static_cast<int>(e));
  }
  // Ties ranked by the tie-breaker: a dense order of the tie ranks, the
  // better rank larger.
  std::vector<int> ranks(n);
  for (std::size_t e = 0; e < n; ++e) ranks[e] = tie_rank(rules, entries[e].tie_break, real_total);
  std::vector<int> distinct = ranks;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  b.levels = std::max<int64>(1, static_cast<int64>(distinct.size()));
  b.sub.resize(n);
  for (std::size_t e = 0; e < n; ++e)
    b.sub[e] = static_cast<int>(distinct.end() -
                                std::lower_bound(distinct.begin(), distinct.end(), ranks[e])) -
               1;
  b.base.resize(n);
  b.pays = rules.fee_cents > 0 && !rules.payouts.empty();
  b.pot = static_cast<double>(pot_cents(rules, n));
  b.paid_places = static_cast<int>(rules.payouts.size());
}

int thread_count(const TChancesOptions& options) {
  return options.threads > 0 ? options.threads : usable_processors();
}

}  // namespace

bool playout_exact(int open_games, std::size_t entries) {
  return std::ldexp(1.0, open_games) * static_cast<double>(std::max<std::size_t>(entries, 1)) <=
         kPlayoutBudget;
}

TPlayout play_out(const int16 key[][kSlots], std::span<const TEntry> entries,
                  const TChancesOptions& options, int real_total) {
  auto board = std::make_unique<TBoard>();
  TBoard& b = *board;
  make_board(key, entries, options, real_total, b);
  const std::size_t n = entries.size();
  const int open = static_cast<int>(b.open.size());
  TPlayout out;
  out.open_games = open;
  out.exact = !options.force_sampling && playout_exact(open, n);
  out.entries.resize(n);
  for (std::size_t e = 0; e < n; ++e) {
    int16 picks[kRounds][kSlots];
    std::memcpy(picks, entries[e].picks, sizeof picks);
    const TEntryScore s = score_picks(options.rules, picks, b.key);
    b.base[e] = s.total;
    out.entries[e].total = s.total;
    out.entries[e].max_total = s.total + s.remaining;
  }
  if (n == 0) return out;

  // Exact: the outcomes of the first games are the items. Sampled: blocks of
  // draws, uniform ones then seeded ones, as many as about the same work.
  const int prefix = std::min(open, kPrefixGames);
  uint64 samples = 0, blocks = 0;
  std::size_t items = std::size_t{1} << prefix;
  if (!out.exact) {
    const double per_draw = static_cast<double>(n) * (open / 2.0 + 1);
    const uint64 fit = static_cast<uint64>(std::max(4096.0, kPlayoutBudget / per_draw));
    samples = std::clamp<uint64>(options.samples, 1, options.force_sampling ? kMaxSamples : fit);
    blocks = (samples + kDrawBlock - 1) / kDrawBlock;
    items = static_cast<std::size_t>(2 * blocks);
  }
  out.outcomes = out.exact ? uint64{1} << open : samples;

  const int threads = chances_detail::share_threads(thread_count(options), items);
  std::vector<std::unique_ptr<TCounts>> counts;
  for (int t = 0; t < threads; ++t) counts.push_back(std::make_unique<TCounts>(n));
  std::vector<TItemSums> sums(items);
  std::atomic<uint64> drawn{0};
  const bool done = chances_detail::share_items<TPlayer>(
      threads, items, [&] { return std::make_unique<TPlayer>(b); },
      [&](TPlayer& player, int thread, int item) {
        player.use(*counts[static_cast<std::size_t>(thread)]);
        TItemSums& s = sums[static_cast<std::size_t>(item)];
        s.reset(n);
        bool ok = true;
        if (out.exact) {
          ok = player.walk_item(static_cast<uint64>(item), prefix, s);
          drawn.fetch_add(out.outcomes / items, std::memory_order_relaxed);
        } else {
          const uint64 at = static_cast<uint64>(item);
          const bool seeded = at >= blocks;
          const uint64 block = seeded ? at - blocks : at;
          const uint64 count = std::min(kDrawBlock, samples - block * kDrawBlock);
          ok = player.draw_block(options.seed, block, seeded, count, s);
          drawn.fetch_add(count, std::memory_order_relaxed);
        }
        if (!ok) b.stop.store(true);
        return ok;
      },
      [&](double fraction) {
        if (options.progress) options.progress(fraction, drawn.load(std::memory_order_relaxed));
      });
  if (!done || b.stop.load() || (options.cancel && options.cancel->load())) {
    out.cancelled = true;
    return out;
  }
  const double outcomes = static_cast<double>(out.outcomes);
  for (std::size_t e = 0; e < n; ++e) {
    TPlayoutEntry& p = out.entries[e];
    int most = 0;
    for (const auto& c : counts) {
      p.won_alone += c->alone[e];
      p.tied_first += c->tied[e];
      if (out.exact) {
        p.best_place = std::min(p.best_place == kUnknownPlace ? INT_MAX : p.best_place, c->best[e]);
        p.worst_place = std::max(p.worst_place, c->worst[e]);
      }
      most = std::max(most, c->most[e]);
    }
    // Exact: the most of any outcome; sampled: no less than the bound the
    // scoring gives either.
    p.max_total = out.exact ? most : std::max(p.max_total, most);
    double coin = 0;
    for (const TItemSums& s : sums) {
      p.seeded_alone += s.seeded_alone[e];
      p.seeded_tied += s.seeded_tied[e];
      coin += s.expected[e];
      p.seeded_expected_cents += s.seeded_expected[e];
    }
    p.expected_cents = coin / outcomes;
    if (!out.exact) {
      p.seeded_alone /= outcomes;
      p.seeded_tied /= outcomes;
      p.seeded_expected_cents /= outcomes;
    }
  }
  return out;
}
