#include "scoring/chances.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "scoring/chances_groups.h"
#include "scoring/chances_part.h"
#include "scoring/chances_places.h"
#include "scoring/chances_playout.h"
#include "scoring/chances_rooting.h"
#include "scoring/chances_sampling.h"
#include "scoring/chances_sweep.h"
#include "scoring/chances_threads.h"
#include "scoring/chances_tree.h"
#include "scoring/chances_walk.h"
#include "scoring/payouts.h"
#include "sys/processors.h"

namespace {

using chances_detail::item_target;
using chances_detail::kSampleBlock;
using chances_detail::make_groups;
using chances_detail::make_tree;
using chances_detail::share_threads;
using chances_detail::TGroupPayout;
using chances_detail::TGroups;
using chances_detail::TItems;
using chances_detail::TNextGames;
using chances_detail::TPayoutShared;
using chances_detail::TPayoutSums;
using chances_detail::TPayoutWalker;
using chances_detail::TPlaceSearch;
using chances_detail::TPlaceSweep;
using chances_detail::TPlaceWay;
using chances_detail::TRunPart;
using chances_detail::TSampler;
using chances_detail::TSampleRows;
using chances_detail::TSeededSums;
using chances_detail::TSlice;
using chances_detail::TTally;
using chances_detail::TTree;
using chances_detail::TWalker;
using chances_detail::TWalkShared;
using chances_detail::uint64;

// Work items of an exact run: enough to share out evenly, and the same number
// whatever the threads, since the seeded sums are turned into fixed point item
// by item. A small tree gets fewer, each costing a pass over the groups to
// start; a run beyond kMaxExactGames gets more, to be shared out over many
// machines.
constexpr std::uint64_t kItemTarget = 1024;
constexpr int kOutcomesPerItem = 2048;
constexpr int kBeyondOutcomesPerItem = 1 << 21;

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
  // What the progress tells of this pass: from + width * its fraction,
  // after outcomes_before played out by a pass before it.
  double from = 0;
  double width = 1;
  uint64 outcomes_before = 0;

  bool cancelled() const { return options.cancel && options.cancel->load(); }
  // The share of total_work done, scaled by share.
  double outcome_share(double share) const {
    const uint64 now = done.load(std::memory_order_relaxed);
    return share * (total_work ? static_cast<double>(now) / static_cast<double>(total_work) : 1);
  }
  // Reports progress at fraction.
  void poll(double fraction) {
    if (cancelled()) stop.store(true);
    if (options.progress)
      options.progress(from + width * fraction,
                       outcomes_before + done.load(std::memory_order_relaxed));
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

// How an exact run finds places: the sweep while it plays out at most
// kSweepWork group outcomes, then a search for each group. Under a bonus by
// the loser, which the sweep does not count, the search for each group.
TPlaceWay place_way(const TTree& tree, const TGroups& groups, const TChancesOptions& options,
                    bool exact) {
  if (!exact || !options.places || tree.open > kMaxPlaceGames) return TPlaceWay::None;
  const bool searchable =
      groups.count == 0 || *std::max_element(groups.weight.begin(), groups.weight.end()) <=
                               chances_detail::kMaxSearchWeight;
  if (!options.force_place_search && !tree.by_loser && chances_detail::sweep_fits(tree) &&
      static_cast<double>(groups.count) * std::ldexp(1.0, tree.open) <= kSweepWork)
    return tree.open > kSweepBestGames && searchable ? TPlaceWay::SweepSearch : TPlaceWay::Sweep;
  return searchable ? TPlaceWay::Search : TPlaceWay::Beyond;
}

// What a run plays out: the open games, the groups of brackets and the next
// games (when the rooting guide is asked for).
struct TShape {
  TShape(const int16 key[][kSlots], std::span<const TEntry> entries, const TPoolRules& rules,
         bool rooting)
      : tree(std::make_unique<TTree>()) {
    make_tree(key, *tree, rules);
    make_groups(*tree, entries, groups);
    if (rooting) chances_detail::make_next_games(*tree, next);
  }
  std::unique_ptr<TTree> tree;
  TGroups groups;
  TNextGames next;
};

// Outcomes to play out, or draw, in mine of items each of which has share of
// total: total itself when mine is every item.
uint64 slice_work(uint64 total, size_t mine, size_t items) {
  if (mine == items) return total;
  return static_cast<uint64>(static_cast<double>(total) * static_cast<double>(mine) /
                             static_cast<double>(items));
}

// Best and worst places of the groups, for the items of slice and the
// groups of slice: by playing out every outcome for every group (a group
// that finishes first somewhere in them has best place 1), and above
// kSweepBestGames open games the best places of the others by a search for
// each, which then costs less than following them through every outcome; or
// by a search for each group.
bool place_part(const TShape& shape, const TItems& items, TSlice slice, TRun& run, TRunPart& part) {
  const TTree& tree = *shape.tree;
  const TGroups& groups = shape.groups;
  const int n = groups.count;
  const TTally& walked = part.tally;
  std::vector<int> searched;  // groups of the slice whose places a search finds
  for (int g = 0; g < n; ++g) {
    if (!slice.holds(g)) continue;
    if (part.places == TPlaceWay::SweepSearch && walked.won[g])
      part.best[g] = 1;
    else
      searched.push_back(g);
  }
  if (part.places == TPlaceWay::Search) {
    return run.share<TPlaceSearch>(
        share_threads(thread_count(run.options), searched.size()), searched.size(),
        [&] { return std::make_unique<TPlaceSearch>(tree, groups, run.options.cancel, &run.stop); },
        [&](TPlaceSearch& search, int, int i) {
          const int g = searched[i];
          const bool first = walked.won[g];
          if (first) part.best[g] = 1;
          return search.find(g, first, part.best[g], part.worst[g]);
        },
        [&](double done) { return 0.5 + 0.5 * done; });
  }
  if (part.places != TPlaceWay::Sweep && part.places != TPlaceWay::SweepSearch) return true;

  const bool search_best = part.places == TPlaceWay::SweepSearch;
  std::vector<int> first_best(n, INT_MAX);
  for (int g = 0; g < n; ++g)
    if (search_best || walked.won[g]) first_best[g] = 1;
  const size_t mine = slice.size(items.count());
  const int threads = share_threads(thread_count(run.options), mine);
  std::vector<std::vector<int>> best(threads, first_best);
  std::vector<std::vector<int>> worst(threads, std::vector<int>(n, 0));
  const double sweep_share = search_best ? 0.45 : 0.5;
  if (!run.share<TPlaceSweep>(
          threads, mine,
          [&] {
            return std::make_unique<TPlaceSweep>(tree, groups, run.options.cancel, &run.stop);
          },
          [&](TPlaceSweep& sweep, int thread, size_t i) {
            return sweep.sweep(items.item(slice.item(i)), best[thread], worst[thread]);
          },
          [&](double done) { return 0.5 + sweep_share * done; }))
    return false;
  for (int g = 0; g < n; ++g) {
    for (int t = 0; t < threads; ++t) {
      if (!search_best) part.best[g] = std::min(part.best[g], best[t][g]);
      part.worst[g] = std::max(part.worst[g], worst[t][g]);
    }
  }
  if (!search_best || searched.empty()) return true;
  return run.share<TPlaceSearch>(
      share_threads(thread_count(run.options), searched.size()), searched.size(),
      [&] { return std::make_unique<TPlaceSearch>(tree, groups, run.options.cancel, &run.stop); },
      [&](TPlaceSearch& search, int, int i) {
        return search.find_best(searched[i], part.best[searched[i]]);
      },
      [&](double done) { return 0.95 + 0.05 * done; });
}

// Plays out the outcomes of the slice's items; false when cancelled.
bool walk_part(const TShape& shape, const TChancesOptions& options, TSlice slice,
               std::uint64_t target, TRunPart& part) {
  const TTree& tree = *shape.tree;
  const int n = shape.groups.count;
  const TItems items(tree, target);
  part.items = items.count();
  const size_t mine = slice.size(items.count());
  const int threads = share_threads(thread_count(options), mine);
  const bool places = part.places != TPlaceWay::None;

  // Progress: the walk, then the places, each half of the work when both run.
  TRun run{options, slice_work(uint64{1} << tree.open, mine, items.count())};
  if (part.payouts) run.width = 0.5;  // the payout walk takes the rest
  TWalkShared shared;
  shared.tree = &tree;
  shared.groups = &shape.groups;
  shared.cancel = options.cancel;
  shared.stop = &run.stop;
  shared.outcomes_done = &run.done;
  shared.next = &shape.next;

  std::vector<TTally> tallies(threads);
  std::vector<TSeededSums> sums(threads);
  for (int t = 0; t < threads; ++t) {
    tallies[t].reset(n, shape.next.count);
    sums[t].reset(n, shape.next.count);
  }
  if (!run.share<TWalker>(
          threads, mine, [&] { return std::make_unique<TWalker>(shared); },
          [&](TWalker& walker, int thread, size_t i) {
            return walker.walk(items.item(slice.item(i)), tallies[thread], sums[thread]);
          },
          [&](double) { return run.outcome_share(places ? 0.5 : 1); }))
    return false;
  for (int t = 0; t < threads; ++t) {
    part.tally.add(tallies[t]);
    part.masses.add(sums[t]);
  }
  return !places || place_part(shape, items, slice, run, part);
}

// The figures of an exact run from the counts and the seeded sums of the walk.
// Plays out the outcomes of the slice's items for the paid places, as the
// second half of the run; false when cancelled.
bool payout_part(const TShape& shape, std::size_t entries, const TChancesOptions& options,
                 TSlice slice, std::uint64_t target, TRunPart& part) {
  const TTree& tree = *shape.tree;
  const TItems items(tree, target);
  const size_t mine = slice.size(items.count());
  const int threads = share_threads(thread_count(options), mine);
  const uint64 work = slice_work(uint64{1} << tree.open, mine, items.count());
  TRun run{options, work};
  run.from = 0.5;
  run.width = 0.5;
  run.outcomes_before = work;
  TPayoutShared shared;
  shared.tree = &tree;
  shared.groups = &shape.groups;
  shared.rules = &options.rules;
  shared.pot = static_cast<double>(pot_cents(options.rules, entries));
  shared.cancel = options.cancel;
  shared.stop = &run.stop;
  shared.outcomes_done = &run.done;
  std::vector<TPayoutSums> sums(threads);
  std::vector<std::vector<TGroupPayout>> paid(threads);
  for (TPayoutSums& s : sums) s.reset(shape.groups.count);
  if (!run.share<TPayoutWalker>(
          threads, mine, [&] { return std::make_unique<TPayoutWalker>(shared); },
          [&](TPayoutWalker& walker, int thread, size_t i) {
            if (!walker.walk(items.item(slice.item(i)), paid[thread])) return false;
            sums[thread].add_item(paid[thread], tree.open, shared.pot);
            return true;
          },
          [&](double) { return run.outcome_share(1); }))
    return false;
  for (const TPayoutSums& s : sums) part.payout_sums.add(s);
  return true;
}

// Expected winnings of an exact run, in currency units, a coin flip for
// each open game and by the seeded odds.
void finish_payouts(const TShape& shape, const TRunPart& part, std::size_t entries,
                    const TPoolRules& rules, std::vector<TEntryChances>& out_groups) {
  const double pot = static_cast<double>(pot_cents(rules, entries)) / 100.0;
  for (int g = 0; g < shape.groups.count; ++g) {
    out_groups[g].expected = part.payout_sums.coin[g].value() * pot;
    out_groups[g].seeded_expected = part.payout_sums.seeded[g].value() * pot;
  }
}

void finish_exact(const TShape& shape, const TRunPart& part,
                  std::vector<TEntryChances>& out_groups) {
  const TTree& tree = *shape.tree;
  const TNextGames& next = shape.next;
  const int n = shape.groups.count;
  const TTally& tally = part.tally;
  const TSeededSums& sums = part.masses;
  const size_t by_next = 2 * static_cast<size_t>(next.count);
  std::vector<double> next_mass(n * by_next, 0);
  for (size_t i = 0; i < next_mass.size(); ++i) next_mass[i] = sums.next_mass[i].value();
  const double outcomes = std::ldexp(1.0, tree.open);
  for (int g = 0; g < n; ++g) {
    TEntryChances& e = out_groups[g];
    e.won_alone = tally.alone[g];
    e.tied_first = tally.tied[g];
    e.chance = 100.0 * static_cast<double>(e.won_alone) / outcomes;
    e.tie_chance = 100.0 * static_cast<double>(e.tied_first) / outcomes;
    e.seeded_chance = 100.0 * sums.alone[g].value();
    e.seeded_tie_chance = 100.0 * sums.tied[g].value();
    fill_winning(tally, g, e);
    if (tally.won[g])
      chances_detail::exact_rooting(
          tree, next, tally.first_if_a.data() + static_cast<size_t>(g) * next.count,
          e.won_alone + e.tied_first, next_mass.data() + g * by_next, e.rooting);
  }
  switch (part.places) {
    case TPlaceWay::None:
      break;
    case TPlaceWay::Beyond:
      for (TEntryChances& e : out_groups) e.best_place = e.worst_place = kUnknownPlace;
      break;
    default:
      // A group that finishes first somewhere has best place 1, whatever
      // the part that searched it found before it knew.
      for (int g = 0; g < n; ++g) {
        out_groups[g].best_place = tally.won[g] ? 1 : part.best[g];
        out_groups[g].worst_place = part.worst[g];
      }
  }
}

// Outcomes drawn by each sampling.
uint64 sample_count(const TChancesOptions& options) {
  return std::clamp<uint64>(options.samples, 1, kMaxSamples);
}
// Both samplings' blocks are work items, counted in an int.
static_assert(kMaxSamples % kSampleBlock == 0 && 2 * (kMaxSamples / kSampleBlock) <= INT_MAX);

// Draws the outcomes of the slice's blocks; false when cancelled.
bool draw_part(const TShape& shape, const TChancesOptions& options, TSlice slice, TRunPart& part) {
  const TTree& tree = *shape.tree;
  const TGroups& groups = shape.groups;
  const TNextGames& next = shape.next;
  const int n = groups.count;
  const uint64 samples = part.samples;
  const uint64 blocks = (samples + kSampleBlock - 1) / kSampleBlock;
  const size_t mine = slice.size(2 * blocks);
  const int threads = share_threads(thread_count(options), mine);
  TRun run{options, slice_work(2 * samples, mine, 2 * blocks)};
  const TSampleRows rows(tree, groups);
  // Per thread: the uniform drawing, then the seeded one.
  std::vector<TTally> tallies(2 * static_cast<size_t>(threads));
  for (TTally& tally : tallies) tally.reset(n, next.count);
  if (!run.share<TSampler>(
          threads, mine, [&] { return std::make_unique<TSampler>(tree, groups, rows, next); },
          [&](TSampler& sampler, int thread, size_t i) {
            if (run.stop.load(std::memory_order_relaxed) || run.cancelled()) return false;
            const uint64 item = slice.item(i);
            const bool seeded = item >= blocks;
            const uint64 block = seeded ? item - blocks : item;
            const int count =
                static_cast<int>(std::min<uint64>(kSampleBlock, samples - block * kSampleBlock));
            sampler.draw(options.seed, block, seeded, count, tallies[2 * thread + seeded]);
            run.done.fetch_add(count, std::memory_order_relaxed);
            return true;
          },
          [&](double) { return run.outcome_share(1); }))
    return false;
  for (int t = 0; t < threads; ++t) {
    part.tally.add(tallies[2 * t]);
    part.seeded.add(tallies[2 * t + 1]);
  }
  return true;
}

// The figures of a sampled run from the counts of both drawings.
void finish_sampled(const TShape& shape, const TRunPart& part,
                    std::vector<TEntryChances>& out_groups) {
  const TNextGames& next = shape.next;
  const TTally& uniform = part.tally;
  const TTally& seeded = part.seeded;
  const uint64 samples = part.samples;
  const double count = static_cast<double>(samples);
  for (int g = 0; g < shape.groups.count; ++g) {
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
}

bool wants_payouts(const TChancesOptions& options) {
  return options.expected && options.rules.fee_cents > 0 && !options.rules.payouts.empty();
}

// Whether a run of open games plays out every outcome.
bool plays_out(int open, const TChancesOptions& options) {
  if (options.force_sampling) return false;
  return open <= kMaxExactGames || (options.exact_beyond && open <= kMaxExactBeyondGames);
}

bool run_part_of(const TShape& shape, const TChancesOptions& options, TSlice slice,
                 std::uint64_t items, TRunPart& part) {
  const TTree& tree = *shape.tree;
  const int n = shape.groups.count;
  part.open_games = tree.open;
  part.exact = plays_out(tree.open, options);
  part.places = place_way(tree, shape.groups, options, part.exact);
  part.payouts = part.exact && n > 0 && wants_payouts(options) &&
                 chances_count_pool(options.rules, options.real_total);
  part.payout_sums.reset(part.payouts ? n : 0);
  part.rooting = options.rooting;
  part.groups = n;
  part.next_games = shape.next.count;
  part.samples = part.exact ? 0 : sample_count(options);
  part.seed = part.exact ? 0 : options.seed;
  part.tally.reset(n, shape.next.count);
  part.seeded.reset(part.exact ? 0 : n, part.exact ? 0 : shape.next.count);
  part.masses.reset(part.exact ? n : 0, part.exact ? shape.next.count : 0);
  part.best.assign(n, INT_MAX);
  part.worst.assign(n, 0);
  if (n == 0) return true;
  if (!part.exact) return draw_part(shape, options, slice, part);
  const std::uint64_t target = items ? items : item_target(tree);
  return walk_part(shape, options, slice, target, part) &&
         (!part.payouts ||
          payout_part(shape, shape.groups.group_of_entry.size(), options, slice, target, part));
}

// The figures of the run whose items part holds, or (when cancelled) only
// the totals and most.
TChancesResult result_of(const TShape& shape, std::span<const TEntry> entries, const TRunPart& part,
                         const TPoolRules& rules, bool cancelled) {
  const TTree& tree = *shape.tree;
  const TGroups& groups = shape.groups;
  TChancesResult result;
  result.open_games = tree.open;
  result.next_games = chances_detail::next_game_list(shape.next);
  result.exact = part.exact;
  result.outcomes = result.exact ? uint64{1} << tree.open : part.samples;
  result.places_known = part.places != TPlaceWay::None;
  if (!result.exact)
    result.margin = 100.0 * 1.96 * std::sqrt(0.25 / static_cast<double>(result.outcomes));

  std::vector<TEntryChances> by_group(groups.count);
  for (int g = 0; g < groups.count; ++g) {
    by_group[g].total = groups.total[g] * tree.scale;
    by_group[g].max_total = groups.max_total[g] * tree.scale;
  }
  if (cancelled) {
    result.cancelled = true;
    result.places_known = false;
  } else if (groups.count > 0) {
    if (result.exact) finish_exact(shape, part, by_group);
    if (result.exact && part.payouts) {
      result.payouts = true;
      result.payout_outcomes = result.outcomes;
      finish_payouts(shape, part, entries.size(), rules, by_group);
    }
    if (!result.exact) finish_sampled(shape, part, by_group);
  }
  // Places may have been beyond the search (a group too large for it).
  if (!by_group.empty() && by_group[0].best_place == kUnknownPlace) result.places_known = false;
  result.entries.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    result.entries.push_back(by_group[groups.group_of_entry[i]]);
  return result;
}

}  // namespace

namespace chances_detail {

std::uint64_t item_target(const TTree& tree) {
  const double outcomes = std::ldexp(1.0, tree.open);
  if (tree.open > kMaxExactGames)
    return std::max(kItemTarget, static_cast<std::uint64_t>(outcomes / kBeyondOutcomesPerItem));
  return static_cast<std::uint64_t>(
      std::clamp(outcomes / kOutcomesPerItem, 16.0, static_cast<double>(kItemTarget)));
}

bool run_part(const int16 key[][kSlots], std::span<const TEntry> entries,
              const TChancesOptions& options, TSlice slice, TRunPart& part, std::uint64_t items) {
  const TShape shape(key, entries, options.rules, options.rooting);
  return run_part_of(shape, options, slice, items, part);
}

void add_part(TRunPart& part, TRunPart&& other) {
  part.tally.add(other.tally);
  if (!part.exact) part.seeded.add(other.seeded);
  if (part.exact) part.masses.add(other.masses);
  if (part.payouts) part.payout_sums.add(other.payout_sums);
  for (size_t g = 0; g < part.best.size(); ++g) {
    part.best[g] = std::min(part.best[g], other.best[g]);
    part.worst[g] = std::max(part.worst[g], other.worst[g]);
  }
}

TChancesResult part_result(const int16 key[][kSlots], std::span<const TEntry> entries,
                           const TPoolRules& rules, const TRunPart& part) {
  const TShape shape(key, entries, rules, part.rooting);
  return result_of(shape, entries, part, rules, false);
}

}  // namespace chances_detail

namespace {

void take_payouts(const TPlayout& p, TChancesResult& result) {
  result.payouts = true;
  result.payouts_exact = p.exact;
  result.payout_outcomes = p.outcomes;
  for (size_t i = 0; i < result.entries.size() && i < p.entries.size(); ++i) {
    result.entries[i].expected = p.entries[i].expected_cents / 100.0;
    result.entries[i].seeded_expected = p.entries[i].seeded_expected_cents / 100.0;
  }
}

}  // namespace

bool chances_count_rules(const TPoolRules& rules) {
  static_assert(kChancesMaxTotal <= chances_detail::kMaxTotal);
  return largest_total(rules) <= kChancesMaxTotal;
}

bool chances_count_pool(const TPoolRules& rules, int real_total) {
  return chances_count_rules(rules) &&
         !(rules.tie_breaker == TTieBreaker::FinalTotal && real_total != kNoTieBreak);
}

int chances_open_games(const int16 key[][kSlots]) {
  const auto tree = std::make_unique<TTree>();
  make_tree(key, *tree);
  return tree->open;
}

namespace chances_detail {

void add_plain_playout(const int16 key[][kSlots], std::span<const TEntry> entries,
                       const TChancesOptions& options, TChancesResult& result) {
  // The payouts the payout walk does not count (ties ranked by the final's
  // total, sampled runs) come from the plain play-out.
  if (result.cancelled || result.payouts || !wants_payouts(options)) return;
  TChancesOptions quiet = options;
  quiet.progress = nullptr;
  const TPlayout p = play_out(key, entries, quiet, options.real_total);
  if (!p.cancelled) {
    take_payouts(p, result);
    return;
  }
  // Cancelled: only the totals and most, as a cancelled walk leaves them.
  result.cancelled = true;
  result.places_known = false;
  for (TEntryChances& e : result.entries) {
    TEntryChances kept;
    kept.total = e.total;
    kept.max_total = e.max_total;
    e = std::move(kept);
  }
}

}  // namespace chances_detail

TChancesResult compute_chances(const int16 key[][kSlots], std::span<const TEntry> entries,
                               const TChancesOptions& options) {
  TChancesResult result;
  {
    const TShape shape(key, entries, options.rules, options.rooting);
    TRunPart part;
    const bool finished = run_part_of(shape, options, TSlice{}, 0, part);
    result = result_of(shape, entries, part, options.rules, !finished);
  }
  chances_detail::add_plain_playout(key, entries, options, result);
  return result;
}
