/*
 * Holds one exact chances result with copies of all it was worked out from, and hands it out again
 * while those inputs still match. Keep takes the snapshot; For compares it with the current
 * standings and returns a copy of the result rearranged in their order. One mismatch gives null,
 * never a partial result.
 */
#include "ui/known_chances.h"

#include <algorithm>
#include <unordered_map>

namespace {

bool same_picks(const int16 a[][kSlots], const int16 b[][kSlots]) {
  return std::equal(&a[0][0], &a[0][0] + kRounds * kSlots, &b[0][0]);
}

}  // namespace

void TKnownChances::Keep(const std::string& folder, const TPool& pool,
                         const TChancesResult& result) {
  kept_.reset();
  // Results are matched to files by index, so all three lists must have the same length.
  if (!result.exact || result.cancelled || result.entries.size() != pool.brackets().size() ||
      pool.files().size() != pool.brackets().size())
    return;
  auto kept = std::make_shared<TKept>();
  kept->folder = folder;
  std::copy(&pool.key()[0][0], &pool.key()[0][0] + kRounds * kSlots, &kept->key.picks[0][0]);
  kept->rules = pool.rules();
  kept->files = pool.files();
  kept->entries = pool.brackets();
  kept->result = result;
  kept_ = std::move(kept);
}

std::shared_ptr<const TChancesResult> TKnownChances::For(const std::string& folder,
                                                         const int16 key[][kSlots],
                                                         const TPoolStandings& standings) const {
  if (!kept_) return nullptr;
  const TKept& k = *kept_;
  // The tie-breaker's total needs no look: no chances are worked out once it
  // ranks tied totals (chances_count_pool), and then every entry ranks alike.
  if (k.folder != folder || k.rules != standings.rules || !same_picks(k.key.picks, key) ||
      k.files.size() != standings.entries.size())
    return nullptr;
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < k.files.size(); ++i) index.emplace(k.files[i], i);
  // emplace ignores a name already present, so a smaller index means a duplicate file name, which
  // could not be matched surely.
  if (index.size() != k.files.size()) return nullptr;
  auto shown = std::make_shared<TChancesResult>(k.result);
  shown->entries.clear();
  shown->entries.reserve(standings.entries.size());
  for (const TPoolEntry& e : standings.entries) {
    const auto it = index.find(e.file_name);
    if (it == index.end()) return nullptr;
    const std::size_t i = it->second;
    // With the sizes equal and each name used once, every kept file is matched exactly once. Files
    // kept as A, B and ranked B, A give results 1, 0.
    index.erase(it);  // each file once
    const TEntry& was = k.entries[i];
    if (!same_picks(was.picks, e.entry.picks) || was.tie_break != e.entry.tie_break) return nullptr;
    shown->entries.push_back(k.result.entries[i]);
  }
  return shown;
}
