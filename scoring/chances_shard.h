// The chances of a pool worked out in shards: plain processes, each playing
// out one slice of the run's ordered work items into a part file, and a merge
// of the parts of every slice into the figures of one run of the whole, to
// the bit. The slices of a run of K/N: the work items whose number leaves
// K - 1 over when divided by N (exact runs: the walk's first choices and the
// place searches' groups; sampled runs: the blocks of both drawings).
//
// A part is text: a versioned header, the checksum of the pool (teams, key
// and entries), the shard, what the run was (so that parts of other pools,
// other options or another number of shards are refused), then the slice's
// counts, its seeded sums for each group in fixed point (hexadecimal), its
// payouts for each group in the same way (with the fee and shares they were
// counted under) where the run works out expected winnings, and the places
// it found. A part's size follows the groups, not the items.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/bracket.h"
#include "scoring/chances.h"

// Slice index (1 to count) of count.
struct TChancesShard {
  int index = 1;
  int count = 1;
};

// The most shards of a run; a run has about 1000 work items up to
// kMaxExactGames open games, and one for every 2^21 outcomes beyond.
constexpr int kMaxShards = 1 << 20;

// "K/N" with 1 <= K <= N <= kMaxShards; false for anything else.
bool parse_chances_shard(std::string_view text, TChancesShard& out);

// The checksum of what the figures of a pool rest on: the team names, the
// key, each entry's file, names and picks, and the rules' points and bonus
// when they are not the default ones (the default's checksum is as it was
// before rules were counted).
std::uint64_t chances_pool_checksum(const int16 key[][kSlots], std::span<const TEntry> entries,
                                    std::span<const std::string> files,
                                    std::span<const std::string> teams,
                                    const TPoolRules& rules = {});

// Plays out shard of the run of entries against key into the text of a part
// file, pool being chances_pool_checksum of the pool. Empty when cancelled.
std::string chances_part(const int16 key[][kSlots], std::span<const TEntry> entries,
                         const TChancesOptions& options, TChancesShard shard, std::uint64_t pool);

struct TChancesPartFile {
  std::string name;  // as the user gave it, for the messages
  std::string text;
};

// The figures of one run from the part of every shard, into result; the
// options are those the parts were run with, the expected winnings those of
// rules with the final's total real_total (kNoTieBreak while unknown). What
// one run plays out plainly of the whole (the payouts of a sampled run) the
// merge plays out as it would.
// Parts of another pool (another checksum), of another run (other options),
// under another fee or other payouts, of mixed shard counts, the same shard
// twice, a missing shard, or a text that is not a whole part are refused:
// the message why, else empty.
std::string merge_chances_parts(const int16 key[][kSlots], std::span<const TEntry> entries,
                                const TPoolRules& rules, std::uint64_t pool,
                                std::span<const TChancesPartFile> parts, TChancesResult& result,
                                int real_total = kNoTieBreak);
