#include "scoring/chances_sampling.h"

#include <algorithm>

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

// totals += pts where row == team, for count groups (a multiple of kLanes).
void add_game(const int8* __restrict row, int8 team, int16 pts, int16* __restrict totals,
              int count) {
  for (int k = 0; k < count; k += kLanes)
    for (int i = 0; i < kLanes; ++i)
      totals[k + i] = static_cast<int16>(totals[k + i] + (row[k + i] == team ? pts : 0));
}

}  // namespace

TSampler::TSampler(const TTree& tree, const TGroups& groups)
    : tree_(tree),
      groups_(groups),
      padded_((groups.count + kLanes - 1) / kLanes * kLanes),
      picks_(static_cast<size_t>(tree.open) * padded_, int8{-1}),
      totals_(padded_, 0) {
  for (int i = tree.open - 1; i >= 0; --i) bottom_up_.push_back(tree.order[i]);
  for (int h = 0; h < tree.open; ++h)
    for (int k = 0; k < groups.count; ++k)
      picks_[static_cast<size_t>(h) * padded_ + k] = groups.pick(h, k);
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
    for (int h = 0; h < tree_.open; ++h) {
      const int g = tree_.open_game[h];
      add_game(picks_.data() + static_cast<size_t>(h) * padded_, winner[g],
               static_cast<int16>(round_points(game_round(g))), totals, padded_);
    }
    int16 top = -1;
    for (int k = 0; k < groups; ++k) top = std::max(top, totals[k]);
    int first = -1, at_top = 0;
    for (int k = 0; k < groups; ++k) {
      if (totals[k] != top) continue;
      at_top += groups_.weight[k];
      if (first < 0) first = k;
    }
    const bool tie = at_top > 1;
    for (int k = first; k < groups; ++k)
      if (totals[k] == top) tally_first(tally, k, tie, 1, win, winner[kFinal]);
  }
}

}  // namespace chances_detail
