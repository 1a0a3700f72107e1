#include "scoring/chances.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "scoring/chances_groups.h"
#include "scoring/chances_places.h"
#include "scoring/chances_rooting.h"
#include "scoring/chances_sampling.h"
#include "scoring/chances_sweep.h"
#include "scoring/chances_threads.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"
#include "sys/processors.h"

namespace {

using chances_detail::kSampleBlock;
using chances_detail::make_groups;
using chances_detail::make_items;
using chances_detail::make_tree;
using chances_detail::share_threads;
using chances_detail::TGroupMass;
using chances_detail::TGroups;
using chances_detail::TItem;
using chances_detail::TNextGames;
using chances_detail::TPlaceSearch;
using chances_detail::TPlaceSweep;
using chances_detail::TSampler;
using chances_detail::TSampleRows;
using chances_detail::TTally;
using chances_detail::TTree;
using chances_detail::TWalker;
using chances_detail::TWalkShared;
using chances_detail::uint64;

// Work items of an exact run: enough to share out evenly, and the same number
// whatever the threads, since the seeded sums are added item by item. A small
// tree gets fewer, each costing a pass over the groups to start.
constexpr int kItemTarget = 1024;
constexpr int kOutcomesPerItem = 2048;

int item_target(const TTree& tree) {
  const double outcomes = std::ldexp(1.0, tree.open);
  return static_cast<int>(std::clamp(outcomes / kOutcomesPerItem, 16.0, double{kItemTarget}));
}
// Places come from playing out every outcome for every group while that is at
// most this many group outcomes; beyond, from a search for each group. The two
// cost about the same at 25 open games and 1000 entries.
constexpr double kSweepWork = 8589934592.0;  // 2^33
// Open games up to which the sweep also follows the groups for their best
// place; above, the search for each best place costs less (measured on
// generated pools of 1000 entries).
constexpr int kSweepBestGames = 18;

int thread_count(const TChancesOptions& options) {
  if (options.threads > 0) return options.threads;
  return usable_processors();
}

struct TRun {
  const TChancesOptions& options;
  uint64 total_work;  // outcomes to play out, or to draw
  std::atomic<uint64> done{0};
  std::atomic<bool> stop{false};

  bool cancelled() const { return options.cancel && options.cancel->load(); }
  // The share of total_work done, scaled by share.
  double outcome_share(double share) const {
    const uint64 now = done.load(std::memory_order_relaxed);
    return share * (total_work ? static_cast<double>(now) / static_cast<double>(total_work) : 1);
  }
  // Reports progress at fraction.
  void poll(double fraction) {
    if (cancelled()) stop.store(true);
    if (options.progress) options.progress(fraction, done.load(std::memory_order_relaxed));
  }
  // Shares items out to threads (share_threads of them), each with a worker
  // made by make: work(worker, thread, item). Progress is at(share of the
  // items done). False when stopped or cancelled.
  template <typename Worker, typename Make, typename Work, typename At>
  bool share(int threads, size_t items, Make make, Work work, At at) {
    return chances_detail::share_items<Worker>(threads, items, make, work,
                                               [&](double items_done) { poll(at(items_done)); }) &&
           !cancelled();
  }
};

// The needs (deepest round per team) and champions of a group's won outcomes.
void fill_winning(const TTally& tally, int g, TEntryChances& out) {
  if (!tally.won[g]) return;
  const uint64* need = &tally.needs[static_cast<size_t>(g) * kRounds];
  bool listed[kTeams] = {};
  for (int r = kRounds - 1; r >= 0; --r) {
    for (int t = 0; t < kTeams; ++t) {
      if (!(need[r] >> t & 1) || listed[t]) continue;
      listed[t] = true;
      out.needs.push_back({t, r});
    }
  }
  const uint64* champions = &tally.champions[static_cast<size_t>(g) * kTeams];
  for (int t = 0; t < kTeams; ++t)
    if (champions[t]) out.champions.push_back({t, champions[t]});
  std::stable_sort(
      out.champions.begin(), out.champions.end(),
      [](const TChampionCount& a, const TChampionCount& b) { return a.outcomes > b.outcomes; });
}

// Best and worst places by playing out every outcome for every group. A
// group that can finish first has best place 1. Above kSweepBestGames open
// games the best places of the others come from a search for each, which
// then costs less than following them through every outcome.
bool sweep_places(const TTree& tree, const TGroups& groups, const std::vector<TItem>& items,
                  TRun& run, std::vector<TEntryChances>& out_groups) {
  const int n = groups.count;
  const bool search_best = tree.open > kSweepBestGames &&
                           *std::max_element(groups.weight.begin(), groups.weight.end()) <=
                               chances_detail::kMaxSearchWeight;
  std::vector<int> first_best(n, INT_MAX);
  for (int g = 0; g < n; ++g)
    if (search_best || out_groups[g].won_alone + out_groups[g].tied_first > 0) first_best[g] = 1;
  const int threads = share_threads(thread_count(run.options), items.size());
  std::vector<std::vector<int>> best(threads, first_best);
  std::vector<std::vector<int>> worst(threads, std::vector<int>(n, 0));
  const double sweep_share = search_best ? 0.45 : 0.5;
  if (!run.share<TPlaceSweep>(
          threads, items.size(),
          [&] {
            return std::make_unique<TPlaceSweep>(tree, groups, run.options.cancel, &run.stop);
          },
          [&](TPlaceSweep& sweep, int thread, int item) {
            return sweep.sweep(items[item], best[thread], worst[thread]);
          },
          [&](double done) { return 0.5 + sweep_share * done; }))
    return false;
  for (int g = 0; g < n; ++g) {
    out_groups[g].best_place = INT_MAX;
    out_groups[g].worst_place = 0;
    for (int t = 0; t < threads; ++t) {
      out_groups[g].best_place = std::min(out_groups[g].best_place, best[t][g]);
      out_groups[g].worst_place = std::max(out_groups[g].worst_place, worst[t][g]);
    }
  }
  if (!search_best) return true;
  std::vector<int> searched;
  for (int g = 0; g < n; ++g)
    if (out_groups[g].won_alone + out_groups[g].tied_first == 0) searched.push_back(g);
  if (searched.empty()) return true;
  return run.share<TPlaceSearch>(
      share_threads(thread_count(run.options), searched.size()), searched.size(),
      [&] { return std::make_unique<TPlaceSearch>(tree, groups, run.options.cancel, &run.stop); },
      [&](TPlaceSearch& search, int, int i) {
        return search.find_best(searched[i], out_groups[searched[i]].best_place);
      },
      [&](double done) { return 0.95 + 0.05 * done; });
}

// Plays out every outcome; false when cancelled.
bool run_exact(const TTree& tree, const TGroups& groups, const TNextGames& next,
               const TChancesOptions& options, bool places,
               std::vector<TEntryChances>& out_groups) {
  const int n = groups.count;
  const std::vector<TItem> items = make_items(tree, item_target(tree));
  const int threads = share_threads(thread_count(options), items.size());

  // Progress: the walk, then the places, each half of the work when both run.
  TRun run{options, uint64{1} << tree.open};
  TWalkShared shared;
  shared.tree = &tree;
  shared.groups = &groups;
  shared.cancel = options.cancel;
  shared.stop = &run.stop;
  shared.outcomes_done = &run.done;
  shared.next = &next;

  std::vector<TTally> tallies(threads);
  for (TTally& tally : tallies) tally.reset(n, next.count);
  std::vector<std::vector<TGroupMass>> masses(items.size());
  std::vector<std::vector<double>> next_masses(items.size());
  if (!run.share<TWalker>(
          threads, items.size(), [&] { return std::make_unique<TWalker>(shared); },
          [&](TWalker& walker, int thread, int item) {
            return walker.walk(items[item], tallies[thread], masses[item], next_masses[item]);
          },
          [&](double) { return run.outcome_share(places ? 0.5 : 1); }))
    return false;

  TTally& tally = tallies[0];
  for (int t = 1; t < threads; ++t) tally.add(tallies[t]);
  std::vector<double> alone(n, 0), tied(n, 0);
  const size_t by_next = 2 * static_cast<size_t>(next.count);
  std::vector<double> next_mass(n * by_next, 0);
  for (size_t item = 0; item < masses.size(); ++item) {
    for (size_t i = 0; i < masses[item].size(); ++i) {
      const TGroupMass& m = masses[item][i];
      alone[m.group] += m.alone;
      tied[m.group] += m.tied;
      for (size_t k = 0; k < by_next; ++k)
        next_mass[m.group * by_next + k] += next_masses[item][i * by_next + k];
    }
  }
  const double outcomes = std::ldexp(1.0, tree.open);
  for (int g = 0; g < n; ++g) {
    TEntryChances& e = out_groups[g];
    e.won_alone = tally.alone[g];
    e.tied_first = tally.tied[g];
    e.chance = 100.0 * static_cast<double>(e.won_alone) / outcomes;
    e.tie_chance = 100.0 * static_cast<double>(e.tied_first) / outcomes;
    e.seeded_chance = 100.0 * alone[g];
    e.seeded_tie_chance = 100.0 * tied[g];
    fill_winning(tally, g, e);
    if (tally.won[g])
      chances_detail::exact_rooting(
          tree, next, tally.first_if_a.data() + static_cast<size_t>(g) * next.count,
          e.won_alone + e.tied_first, next_mass.data() + g * by_next, e.rooting);
  }
  if (!places) return true;
  if (!options.force_place_search &&
      static_cast<double>(n) * std::ldexp(1.0, tree.open) <= kSweepWork)
    return sweep_places(tree, groups, items, run, out_groups);

  if (*std::max_element(groups.weight.begin(), groups.weight.end()) >
      chances_detail::kMaxSearchWeight) {
    for (TEntryChances& e : out_groups) e.best_place = e.worst_place = kUnknownPlace;
    return true;
  }
  return run.share<TPlaceSearch>(
      share_threads(thread_count(options), n), n,
      [&] { return std::make_unique<TPlaceSearch>(tree, groups, options.cancel, &run.stop); },
      [&](TPlaceSearch& search, int, int g) {
        TEntryChances& e = out_groups[g];
        const bool first = e.won_alone + e.tied_first > 0;
        if (first) e.best_place = 1;
        return search.find(g, first, e.best_place, e.worst_place);
      },
      [&](double done) { return 0.5 + 0.5 * done; });
}

// Outcomes drawn by each sampling.
uint64 sample_count(const TChancesOptions& options) {
  return std::clamp<uint64>(options.samples, 1, kMaxSamples);
}
// Both samplings' blocks are work items, counted in an int.
static_assert(kMaxSamples % kSampleBlock == 0 && 2 * (kMaxSamples / kSampleBlock) <= INT_MAX);

// Draws outcomes; false when cancelled.
bool run_sampled(const TTree& tree, const TGroups& groups, const TNextGames& next,
                 const TChancesOptions& options, std::vector<TEntryChances>& out_groups) {
  const int n = groups.count;
  const uint64 samples = sample_count(options);
  const uint64 blocks = (samples + kSampleBlock - 1) / kSampleBlock;
  const int threads = share_threads(thread_count(options), 2 * blocks);
  TRun run{options, 2 * samples};
  const TSampleRows rows(tree, groups);
  // Per thread: the uniform drawing, then the seeded one.
  std::vector<TTally> tallies(2 * static_cast<size_t>(threads));
  for (TTally& tally : tallies) tally.reset(n, next.count);
  if (!run.share<TSampler>(
          threads, 2 * blocks, [&] { return std::make_unique<TSampler>(tree, groups, rows, next); },
          [&](TSampler& sampler, int thread, int item) {
            if (run.stop.load(std::memory_order_relaxed) || run.cancelled()) return false;
            const bool seeded = static_cast<uint64>(item) >= blocks;
            const uint64 block = seeded ? item - blocks : item;
            const int count =
                static_cast<int>(std::min<uint64>(kSampleBlock, samples - block * kSampleBlock));
            sampler.draw(options.seed, block, seeded, count, tallies[2 * thread + seeded]);
            run.done.fetch_add(count, std::memory_order_relaxed);
            return true;
          },
          [&](double) { return run.outcome_share(1); }))
    return false;

  TTally& uniform = tallies[0];
  TTally& seeded = tallies[1];
  for (int t = 1; t < threads; ++t) {
    uniform.add(tallies[2 * t]);
    seeded.add(tallies[2 * t + 1]);
  }
  const double count = static_cast<double>(samples);
  for (int g = 0; g < n; ++g) {
    TEntryChances& e = out_groups[g];
    e.won_alone = uniform.alone[g];
    e.tied_first = uniform.tied[g];
    e.chance = 100.0 * static_cast<double>(e.won_alone) / count;
    e.tie_chance = 100.0 * static_cast<double>(e.tied_first) / count;
    e.seeded_chance = 100.0 * static_cast<double>(seeded.alone[g]) / count;
    e.seeded_tie_chance = 100.0 * static_cast<double>(seeded.tied[g]) / count;
    fill_winning(uniform, g, e);
    if (uniform.won[g] || seeded.won[g]) {
      const size_t at = static_cast<size_t>(g) * next.count;
      chances_detail::sampled_rooting(
          next, samples,
          {uniform.first_if_a.data() + at, uniform.alone[g] + uniform.tied[g],
           uniform.drawn_if_a.data()},
          {seeded.first_if_a.data() + at, seeded.alone[g] + seeded.tied[g],
           seeded.drawn_if_a.data()},
          e.rooting);
    }
  }
  return true;
}

}  // namespace

TChancesResult compute_chances(const int16 key[][kSlots], std::span<const TEntry> entries,
                               const TChancesOptions& options) {
  auto tree = std::make_unique<TTree>();
  make_tree(key, *tree);
  TGroups groups;
  make_groups(*tree, entries, groups);
  TNextGames next;
  if (options.rooting) chances_detail::make_next_games(*tree, next);

  TChancesResult result;
  result.open_games = tree->open;
  result.next_games = chances_detail::next_game_list(next);
  result.exact = tree->open <= kMaxExactGames && !options.force_sampling;
  result.outcomes = result.exact ? uint64{1} << tree->open : sample_count(options);
  result.places_known = result.exact && options.places && tree->open <= kMaxPlaceGames;
  if (!result.exact)
    result.margin = 100.0 * 1.96 * std::sqrt(0.25 / static_cast<double>(result.outcomes));

  std::vector<TEntryChances> by_group(groups.count);
  for (int g = 0; g < groups.count; ++g) {
    by_group[g].total = groups.total[g];
    by_group[g].max_total = groups.max_total[g];
  }
  bool finished = true;
  if (groups.count > 0) {
    finished = result.exact ? run_exact(*tree, groups, next, options, result.places_known, by_group)
                            : run_sampled(*tree, groups, next, options, by_group);
  }
  // Places may have been beyond the search (a group too large for it).
  if (!by_group.empty() && by_group[0].best_place == kUnknownPlace) result.places_known = false;
  if (!finished) {
    result.cancelled = true;
    result.places_known = false;
    for (TEntryChances& e : by_group) {
      TEntryChances cleared;
      cleared.total = e.total;
      cleared.max_total = e.max_total;
      e = std::move(cleared);
    }
  }
  result.entries.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    result.entries.push_back(by_group[groups.group_of_entry[i]]);
  return result;
}
