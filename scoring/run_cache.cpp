/*
 * Keeps loaded entries by list line and written lists by name, for the run whose scope is active.
 * Entries are copied out of the window state and put back into it, so a later pass can skip the
 * file. Recorded lists point into the entries, so forgetting an entry also clears what the lists
 * know.
 */
#include "scoring/run_cache.h"

#include <cstdio>
#include <cstring>

#include "scoring/work_files.h"

namespace {
TRunCache* active = nullptr;
bool enabled = true;
}  // namespace

void snapshot_entry(const TMyWindow& w, TCachedEntry& entry) {
  std::memcpy(entry.last_name, w.last_name, sizeof entry.last_name);
  std::memcpy(entry.first_name, w.first_name, sizeof entry.first_name);
  std::memcpy(entry.picks, w.team_picks, sizeof entry.picks);
  copy_text(entry.file_name, sizeof entry.file_name, w.last_file_name);
  entry.names = standings_names(entry.last_name, entry.first_name);
  entry.file_field = standings_file_field(entry.file_name);
  entry.standard_layout =
      entry.names.size() == 2 * kNameWidth + 1 && entry.file_field.size() == kFileNameWidth + 1;
  // Generations handed out start at 0, so -1 matches none and a stored entry must be scored
  // afresh.
  entry.memo.generation = -1;
}

void restore_entry(TMyWindow& w, const TCachedEntry& entry, const int16 picks[][kSlots]) {
  std::memcpy(w.last_name, entry.last_name, sizeof w.last_name);
  std::memcpy(w.first_name, entry.first_name, sizeof w.first_name);
  // Only the used slots come from the file; the others keep what they held.
  for (int r = 0; r < kRounds; ++r)
    std::memcpy(w.team_picks[r], picks[r], sizeof(int16) * static_cast<std::size_t>(kSlots >> r));
  copy_text(w.last_file_name, sizeof w.last_file_name, entry.file_name);
  w.not_saved_data = 0;
  w.file_was_loaded = 1;
}

TCachedEntry* TRunCache::entry(const char* list_line) {
  const auto it = entries_.find(list_line);
  return it == entries_.end() ? nullptr : it->second.get();
}

TCachedEntry* TRunCache::store_entry(const char* list_line, const TMyWindow& w) {
  auto& slot = entries_[list_line];
  // An entry stored again is overwritten in place, so pointers already held to it stay good.
  if (!slot) slot = std::make_unique<TCachedEntry>();
  snapshot_entry(w, *slot);
  return slot.get();
}

void TRunCache::forget_entry(const char* list_line) {
  if (entries_.erase(list_line) == 0) return;
  // The erased entry is freed and any list may point to it, so every list drops all its pointers;
  // the sizes stay, one slot per line.
  for (auto& [name, recorded] : lists_) {
    recorded.entries.assign(recorded.entries.size(), nullptr);
    recorded.memos.assign(recorded.memos.size(), TEntryMemo{});
    recorded.complete = false;
  }
}

TRunCache::TRecordedList* TRunCache::list(const char* name) {
  const auto it = lists_.find(name);
  return it == lists_.end() ? nullptr : &it->second;
}

void TRunCache::record_list(const char* name, std::string text) {
  TRecordedList& recorded = lists_[name];
  // The same list again (the run lists the entries twice) keeps what is known.
  if (recorded.text == text) return;
  recorded.text = std::move(text);
  recorded.entries.clear();
  recorded.memos.clear();
  recorded.complete = false;
}

int TRunCache::memo_generation(const int16 rslt_key[][kSlots]) {
  // Only the first kMemoRounds rounds are compared, so keys that differ later share a generation.
  // Just the latest key is remembered: keys A, A, B, A give 0, 0, 1, 2.
  if (generation_ < 0 || std::memcmp(memo_key_, rslt_key, sizeof memo_key_) != 0) {
    std::memcpy(memo_key_, rslt_key, sizeof memo_key_);
    ++generation_;
  }
  return generation_;
}

TRunCache* active_run_cache() {
  return active;
}

// The previous cache is saved before active changes, so scopes can nest; with caching off, an
// outer cache is hidden too.
TRunCacheScope::TRunCacheScope() : outer_(active) {
  if (enabled) {
    cache_ = std::make_unique<TRunCache>();
    active = cache_.get();
  } else {
    active = nullptr;
  }
}

TRunCacheScope::~TRunCacheScope() {
  // Runs before cache_ is destroyed, so active is not left pointing to a freed cache.
  active = outer_;
}

void set_run_cache_enabled(bool on) {
  enabled = on;
}
