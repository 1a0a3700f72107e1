/*
 * Splits a chances run into part files and adds such files up again. take_chances_parts sorts the
 * arguments and refuses combinations that do not fit together, before any pool is needed. The
 * writer and the merger are then given the same view of the pool and compute the same checksum
 * from it, which goes into the making of a part and into the merge. Problems with arguments or
 * with parts being merged go to standard error, while a part that cannot be written goes to the
 * caller's report function.
 */
#include "app/batch_chances_parts.h"

#include <algorithm>
#include <cstdio>

#include "core/file_names.h"
#include "core/messages.h"
#include "sys/file_input.h"
#include "sys/file_output.h"

bool take_chances_parts(const std::vector<std::string>& args, TChancesParts& parts,
                        std::vector<std::string>& rest) {
  // True while names after --merge are being collected; the next argument starting with "--" ends
  // it. "--merge a b --csv c" gives a and b to parts.merge and "--csv c" to rest.
  bool merging = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool option = a.rfind("--", 0) == 0;
    if (merging && !option) {
      parts.merge.push_back(a);
      continue;
    }
    merging = false;
    if (a == "--merge") {
      // A --shard or --out that comes last, without a value, misses this branch and lands in rest,
      // where parse_args has no such option.
      merging = true;
    } else if ((a == "--shard" || a == "--out") && i + 1 < args.size()) {
      const std::string& value = args[++i];
      if (a == "--out") {
        parts.out = value;
      } else if (!parse_chances_shard(value, parts.slice)) {
        std::fprintf(stderr,
                     "quorvane-batch: --shard takes K/N, the K-th of N shards (1 <= K <= N <= "
                     "%d), not %s\n",
                     kMaxShards, value.c_str());
        return false;
      } else {
        parts.shard = true;
      }
    } else {
      rest.push_back(a);
    }
  }
  // Looked up in args because parts.merge is empty both without --merge and when no names follow
  // it, and the second case is an error.
  const bool merge = std::find(args.begin(), args.end(), "--merge") != args.end();
  const char* wrong = nullptr;
  // The first rule broken gives the message. The second compares two truths, so --shard without
  // --out and --out without --shard both fail, and an empty --out name counts as none.
  if (parts.shard && merge)
    wrong = "--shard plays out one shard and --merge adds up the parts: give one of them";
  else if (parts.shard != !parts.out.empty())
    wrong = "--shard K/N and --out PART go together";
  else if (merge && parts.merge.empty())
    wrong = "--merge takes the part files of every shard";
  else if (parts.shard && std::find_if(rest.begin(), rest.end(), [](const std::string& r) {
                            return r == "--csv" || r == "--rooting";
                          }) != rest.end())
    wrong = "a shard writes only its part: give --csv and --rooting to --merge";
  else if (!parts.out.empty() && is_pool_file_name(parts.out.c_str()))
    wrong = "--out names one of the pool's files; write the part into a file of another name";
  if (wrong) {
    std::fprintf(stderr, "quorvane-batch: %s\n", wrong);
    return false;
  }
  return true;
}

bool write_chances_part_file(const TChancesParts& parts, const TChancesPartsPool& pool,
                             const TChancesOptions& options,
                             const std::function<void(const TMessage&)>& report) {
  // The caller's options are const, so the pool's rules and the final's total are set in a copy.
  TChancesOptions with_rules = options;
  with_rules.rules = pool.rules;
  with_rules.expected = true;  // where the rules pay out
  with_rules.real_total = pool.real_total;
  const std::string text = chances_part(
      pool.key, pool.entries, with_rules, parts.slice,
      chances_pool_checksum(pool.key, pool.entries, pool.files, pool.teams, pool.rules));
  // Returns before replace_file, so a file already at that name is left alone.
  if (text.empty()) return false;
  if (replace_file(parts.out.c_str(), [&](TOutputFile& out) { return out.write(text); }) !=
      TReplaceResult::Ok) {
    report(make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutputWrite,
                        parts.out.c_str()));
    return false;
  }
  std::printf("Shard %d of %d written to %s\n", parts.slice.index, parts.slice.count,
              parts.out.c_str());
  return true;
}

bool merge_chances_part_files(const TChancesParts& parts, const TChancesPartsPool& pool,
                              TChancesResult& result) {
  // All parts are held in memory together, each up to kChancesPartLimit, before the merge starts.
  std::vector<TChancesPartFile> files;
  for (const std::string& name : parts.merge) {
    TChancesPartFile file{name, {}};
    const TReadStatus status = read_file(name.c_str(), file.text, kChancesPartLimit).status;
    if (status == TReadStatus::TooLong) {
      std::fprintf(stderr,
                   "quorvane-batch: the part %s is longer than a part can be (%zu MiB); it is no "
                   "part of a shard\n",
                   name.c_str(), kChancesPartLimit >> 20);
      return false;
    }
    // Anything short of a whole read is refused, so a part read halfway is never added up.
    if (status != TReadStatus::Whole) {
      std::fprintf(stderr, "quorvane-batch: could not read the part %s\n", name.c_str());
      return false;
    }
    files.push_back(std::move(file));
  }
  // Returns the reason as text, and empty text means success. The checksum is taken from the pool
  // as it is now, with the same five arguments as when a part is written.
  const std::string why = merge_chances_parts(
      pool.key, pool.entries, pool.rules,
      chances_pool_checksum(pool.key, pool.entries, pool.files, pool.teams, pool.rules), files,
      result, pool.real_total);
  if (!why.empty()) {
    std::fprintf(stderr, "quorvane-batch: %s\n", why.c_str());
    return false;
  }
  return true;
}
