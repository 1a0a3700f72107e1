// qv_check_places OPEN [SAMPLES] [THREADS] [BONUS]: works out the best and
// worst places of the 1000-entry benchmark pool with OPEN games open, then
// scores every entry afresh in SAMPLES outcomes drawn at random (each open
// game a coin flip) and checks that every place found there lies within the
// entry's best and worst. Prints what it found; exits 1 on a place outside.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "core/pool_rules.h"
#include "late_pool.h"
#include "scoring/chances.h"
#include "scoring/rules_score.h"

namespace {

// The key with every open game won by a team drawn from its two feeders.
void draw_outcome(const int16 key[][kSlots], std::mt19937_64& rng, int16 out[][kSlots]) {
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      out[r][j] = key[r][j];
      if (out[r][j] >= 0) continue;
      const int a = r == 0 ? 2 * j : out[r - 1][2 * j];
      const int b = r == 0 ? 2 * j + 1 : out[r - 1][2 * j + 1];
      out[r][j] = static_cast<int16>(rng() & 1 ? b : a);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 5) {
    std::fputs("usage: qv_check_places OPEN [SAMPLES] [THREADS] [BONUS]\n", stderr);
    return 2;
  }
  const int open = std::atoi(argv[1]);
  const int samples = argc > 2 ? std::atoi(argv[2]) : 3000;
  TChancesOptions options;
  options.threads = argc > 3 ? std::atoi(argv[3]) : 2;
  if (argc > 4 && !parse_bonus(argv[4], options.rules.bonus)) {
    std::fprintf(stderr, "qv_check_places: unknown bonus %s\n", argv[4]);
    return 2;
  }
  if (open < 1 || open > kMaxPlaceGames || samples < 1) {
    std::fprintf(stderr, "qv_check_places: OPEN must be 1 to %d, SAMPLES at least 1\n",
                 kMaxPlaceGames);
    return 2;
  }
  const TLatePool pool = make_late_pool(open, 1000, 20240321);
  const auto start = std::chrono::steady_clock::now();
  const TChancesResult got = compute_chances(pool.key, pool.entries, options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d open, %zu entries, rules %s: worked out in %.1f s, places %s\n", open,
              pool.entries.size(), bonus_name(options.rules.bonus), seconds,
              got.places_known ? "known" : "unknown");
  if (!got.places_known) return 1;

  const size_t n = pool.entries.size();
  std::vector<int> low(n, INT32_MAX), high(n, 0), totals(n);
  std::mt19937_64 rng(4099);
  int outside = 0;
  for (int s = 0; s < samples; ++s) {
    int16 winners[kRounds][kSlots];
    draw_outcome(pool.key, rng, winners);
    for (size_t e = 0; e < n; ++e) {
      int16 picks[kRounds][kSlots];
      std::memcpy(picks, pool.entries[e].picks, sizeof picks);
      totals[e] = score_picks(options.rules, picks, winners).total;
    }
    std::vector<int> sorted = totals;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (size_t e = 0; e < n; ++e) {
      // 1 + the entries with a higher total.
      const int place = 1 + static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(),
                                                              totals[e], std::greater<>()) -
                                             sorted.begin());
      low[e] = std::min(low[e], place);
      high[e] = std::max(high[e], place);
      const TEntryChances& c = got.entries[e];
      if (place < c.best_place || place > c.worst_place) {
        if (++outside <= 10)
          std::printf("entry %zu: place %d in a sample, outside %d to %d\n", e, place, c.best_place,
                      c.worst_place);
      }
    }
  }
  int reached_best = 0, reached_worst = 0, spread = 0;
  for (size_t e = 0; e < n; ++e) {
    reached_best += low[e] == got.entries[e].best_place;
    reached_worst += high[e] == got.entries[e].worst_place;
    spread = std::max(spread, high[e] - low[e]);
  }
  std::printf(
      "%d samples: %d places outside the best and worst; the samples reached the best of %d "
      "entries and the worst of %d; widest sampled spread %d places\n",
      samples, outside, reached_best, reached_worst, spread);
  return outside == 0 ? 0 : 1;
}
