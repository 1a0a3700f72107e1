// quorvane-batch chances in shards, for runs spread over many processes or
// machines: --shard K/N --out PART plays out the K-th of N slices of the run
// into the part file PART; --merge PART... adds the parts of every slice up
// into what one run writes (CHANCES.TXT and the CSV files asked for).
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "core/message.h"
#include "scoring/chances.h"
#include "scoring/chances_shard.h"

// The most of a part file a merge reads. The whole part of 1000 entries at
// 21 or 24 open games takes under 10 MiB; a file longer than this is no part.
constexpr std::size_t kChancesPartLimit = std::size_t{256} << 20;

struct TChancesParts {
  bool shard = false;
  TChancesShard slice;
  std::string out;                 // the part file a shard writes
  std::vector<std::string> merge;  // the part files to merge
};

// Takes --shard K/N, --out PART and --merge PART... (every name up to the
// next option) out of args into parts, the other arguments into rest. False,
// with a line on standard error, when they are given wrongly.
bool take_chances_parts(const std::vector<std::string>& args, TChancesParts& parts,
                        std::vector<std::string>& rest);

// The pool the chances are worked out for.
struct TChancesPartsPool {
  const int16 (*key)[kSlots];
  std::span<const TEntry> entries;
  std::span<const std::string> files;
  std::span<const std::string> teams;
  const TPoolRules& rules;
  int real_total = kNoTieBreak;  // the final's total points, for the tie-breaker
};

// Plays out the shard of parts into its part file; a file that cannot be
// written goes to report. False when it is not written.
bool write_chances_part_file(const TChancesParts& parts, const TChancesPartsPool& pool,
                             const TChancesOptions& options,
                             const std::function<void(const TMessage&)>& report);

// The run's figures from the part files of parts.merge, into result. False,
// with the reason on standard error, when a part cannot be read or is
// refused.
bool merge_chances_part_files(const TChancesParts& parts, const TChancesPartsPool& pool,
                              TChancesResult& result);
