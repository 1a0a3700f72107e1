#include "scoring/chances_sampling.h"

#include <algorithm>
#include <bit>

#include "scoring/chances_totals.h"

namespace chances_detail {

namespace {

uint64 splitmix(uint64& x) {
  uint64 z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64 rotl(uint64 x, int k) {
  return (x << k) | (x >> (64 - k));
}

// xoshiro256**, seeded through splitmix64.
class TRandom {
 public:
  explicit TRandom(uint64 seed) {
    for (uint64& word : s_) word = splitmix(seed);
  }
  uint64 next() {
    const uint64 result = rotl(s_[1] * 5, 7) * 9;
    const uint64 t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  uint64 s_[4];
};

uint64 block_seed(uint64 seed, uint64 block, bool seeded) {
  uint64 x = seed;
  uint64 mixed = splitmix(x);
  x = mixed ^ (block * 2 + (seeded ? 1 : 0));
  splitmix(x);
  return splitmix(x);
}

// Groups added up together: whole blocks of them, so that the loop needs no
// tail and no check that its rows overlap (vectorised at -O2 too).
constexpr int kLanes = 32;
// The most rows of a bundle of games: few enough that the rows of all
// bundles stay in a core's cache. Every open game has two candidates or more,
// so a bundle has at most six games, of which one at most is the final and
// two at most of the round before: with the usual points a row holds at most
// 32 + 2 * 16 + 3 * 8 points, which an int8 holds. A bundle also ends before
// its points could pass a byte's most; a game worth more than that alone
// makes every row two bytes wide.
constexpr int kBundleRows = 64;
constexpr int kNarrowPoints = 127;

// totals += row, for count groups (a multiple of kLanes).
template <typename Points>
void add_row(const Points* __restrict row, int16* __restrict totals, int count) {
  for (int k = 0; k < count; k += kLanes)
    for (int i = 0; i < kLanes; ++i) totals[k + i] = static_cast<int16>(totals[k + i] + row[k + i]);
}

}  // namespace

TSampleRows::TSampleRows(const TTree& tree, const TGroups& groups)
    : padded((groups.count + kLanes - 1) / kLanes * kLanes) {
  // Under a bonus by the loser only the first round's games, whose losers
  // are known with their winners, are in bundles; each draw counts the
  // others itself (see TSampler::add_loser_points).
  const auto bundled = [&](int g) { return !tree.by_loser || game_round(g) == 0; };
  const auto points_of = [&](int g, int team) {
    return tree.by_loser ? tree.points[g] + loser_bonus(tree, g, team, team ^ 1, true)
                         : int{tree.team_points[g][team]};
  };
  // Bundles: the open games in turn, as many together as their combinations
  // of winners fit in kBundleRows rows (a game with more candidates alone).
  wide = tree.largest_game > kNarrowPoints;
  const int most = wide ? kMaxTotal : kNarrowPoints;  // points a row may hold
  int count = 0;         // rows of the bundles before the one being filled
  int combinations = 0;  // of the one being filled
  int points = 0;        // of the one being filled
  for (int h = 0; h < tree.open; ++h) {
    const int g = tree.open_game[h];
    if (!bundled(g)) continue;
    const int candidates = std::popcount(tree.candidates[g]);
    int index = 0;
    for (uint64 left = tree.candidates[g]; left; left &= left - 1)
      team_index[g][std::countr_zero(left)] = static_cast<int8>(index++);
    if (combinations == 0 || combinations * candidates > kBundleRows ||
        points + tree.game_most[g] > most) {
      count += combinations;
      start.push_back(static_cast<int>(games.size()));
      first_row.push_back(count);
      combinations = 1;
      points = 0;
    }
    games.push_back(static_cast<int8>(g));
    stride.push_back(combinations);
    combinations *= candidates;
    points += tree.game_most[g];
  }
  count += combinations;
  start.push_back(static_cast<int>(games.size()));
  // Row c of a bundle: the sum over its games of the points for the winner
  // whose index among the game's candidates is c / stride % candidates.
  if (wide)
    wide_rows.assign(static_cast<size_t>(count) * padded, 0);
  else
    rows.assign(static_cast<size_t>(count) * padded, 0);
  for (size_t b = 0; b < first_row.size(); ++b) {
    const int end = b + 1 < first_row.size() ? first_row[b + 1] : count;
    for (int c = 0; c < end - first_row[b]; ++c) {
      const size_t at = static_cast<size_t>(first_row[b] + c) * padded;
      for (int i = start[b]; i < start[b + 1]; ++i) {
        const int g = games[i];
        uint64 left = tree.candidates[g];
        for (int n = c / stride[i] % std::popcount(left); n > 0; --n) left &= left - 1;
        const int team = std::countr_zero(left);
        const int h = tree.open_index[g];
        const int pts = points_of(g, team);
        for (int k = 0; k < groups.count; ++k) {
          const int add = groups.pick(h, k) == team ? pts : 0;
          if (wide)
            wide_rows[at + k] = static_cast<int16>(wide_rows[at + k] + add);
          else
            rows[at + k] = static_cast<int8>(rows[at + k] + add);
        }
      }
    }
  }
}

TSampler::TSampler(const TTree& tree, const TGroups& groups, const TSampleRows& rows,
                   const TNextGames& next)
    : tree_(tree), groups_(groups), rows_(rows), next_(next), totals_(rows.padded, 0) {
  for (int i = tree.open - 1; i >= 0; --i) bottom_up_.push_back(tree.order[i]);
}

void TSampler::draw(uint64 seed, uint64 block, bool seeded, int count, TTally& tally) {
  TRandom random(block_seed(seed, block, seeded));
  const int groups = groups_.count;
  int16* totals = totals_.data();
  int8 winner[kGames];
  for (int i = 0; i < count; ++i) {
    std::copy(tree_.winner, tree_.winner + kGames, winner);
    uint64 coins = random.next();
    uint64 win[kRounds] = {};
    for (int g : bottom_up_) {
      const int r = game_round(g);
      const int slot = g - game_id(r, 0);
      int a, b;
      if (r == 0) {
        a = 2 * slot;
        b = 2 * slot + 1;
      } else {
        a = winner[game_id(r - 1, 2 * slot)];
        b = winner[game_id(r - 1, 2 * slot + 1)];
      }
      bool first;
      if (seeded) {
        first = random.unit() < seeded_win(a, b);
      } else {
        first = coins & 1;
        coins >>= 1;
      }
      winner[g] = static_cast<int8>(first ? a : b);
      win[r] |= uint64{1} << winner[g];
    }
    std::copy(groups_.total.begin(), groups_.total.end(), totals);
    if (tree_.by_loser) add_loser_points(winner, totals);
    for (size_t b = 0; b < rows_.first_row.size(); ++b) {
      int row = rows_.first_row[b];
      for (int i = rows_.start[b]; i < rows_.start[b + 1]; ++i) {
        const int g = rows_.games[i];
        row += rows_.team_index[g][winner[g]] * rows_.stride[i];
      }
      const size_t at = static_cast<size_t>(row) * rows_.padded;
      if (rows_.wide)
        add_row(rows_.wide_rows.data() + at, totals, rows_.padded);
      else
        add_row(rows_.rows.data() + at, totals, rows_.padded);
    }
    const TTop top = top_of(totals, groups_.weight.data(), groups);
    const bool tie = top.weight > 1;
    bool first_team[kMaxNextGames];
    for (int n = 0; n < next_.count; ++n) {
      first_team[n] = winner[next_.game[n]] == next_.team[n][0];
      tally.drawn_if_a[n] += first_team[n];
    }
    for (int k = top.first; k < groups; ++k) {
      if (totals[k] != top.total) continue;
      tally_first(tally, k, tie, 1, win, winner[kFinal]);
      uint64* by_next = tally.first_if_a.data() + static_cast<size_t>(k) * next_.count;
      for (int n = 0; n < next_.count; ++n) by_next[n] += first_team[n];
    }
  }
}

// Under a bonus by the loser: the points of every open game of a drawn
// outcome (winner), with its bonus, and the bonus of each right pick of the
// key whose loser was open.
void TSampler::add_loser_points(const int8* winner, int16* totals) const {
  const int n = groups_.count;
  for (int h = 0; h < tree_.open; ++h) {
    const int g = tree_.open_game[h];
    const int r = game_round(g);
    const int8 w = winner[g];
    const int8* row = groups_.picks.data() + static_cast<size_t>(h) * n;
    const int f = r == 0 ? -1 : other_feeder(g, w);
    if (f < 0) {
      // The first round's points are in the bundles' rows.
    } else if (tree_.winner[f] >= 0) {
      // The loser was known before: what a right pick earns is in its cell.
      const TLoserCell* cell = groups_.loser.data() + static_cast<size_t>(h) * n;
      for (int k = 0; k < n; ++k)
        totals[k] =
            static_cast<int16>(totals[k] + (-static_cast<int16>(row[k] == w) & cell[k].earn));
    } else {
      const int8 loser = winner[f];
      const int8* feeder = groups_.picks.data() + static_cast<size_t>(tree_.open_index[f]) * n;
      const int16 right =
          static_cast<int16>(tree_.points[g] + loser_bonus(tree_, g, w, loser, true));
      const int16 other =
          static_cast<int16>(tree_.points[g] + loser_bonus(tree_, g, w, loser, false));
      for (int k = 0; k < n; ++k) {
        const int16 mine = static_cast<int16>(-(feeder[k] == loser));
        const int16 pts = static_cast<int16>((mine & right) | (~mine & other));
        totals[k] = static_cast<int16>(totals[k] + (-static_cast<int16>(row[k] == w) & pts));
      }
    }
    // The game above decided by the key, its loser now known.
    const int x = loser_of_game(tree_.winner, g);
    if (x < 0) continue;
    const int above = tree_.winner[x];
    add_loser_bonus<false>(
        row, groups_.loser.data() + static_cast<size_t>(h) * n, static_cast<int8>(above), w,
        static_cast<int16>(loser_bonus(tree_, x, above, w, true)),
        static_cast<int16>(loser_bonus(tree_, x, above, w, false)), totals, nullptr, n);
  }
}

}  // namespace chances_detail
