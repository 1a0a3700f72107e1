#include "scoring/run_cache.h"

#include <cstdio>
#include <cstring>

#include "scoring/entry_scoring.h"

namespace {
TRunCache* active = nullptr;
bool enabled = true;
}  // namespace

void snapshot_entry(const TMyWindow& w, TCachedEntry& entry) {
  std::memcpy(entry.last_name, w.last_name, sizeof entry.last_name);
  std::memcpy(entry.first_name, w.first_name, sizeof entry.first_name);
  std::memcpy(entry.picks, w.team_picks, sizeof entry.picks);
  std::snprintf(entry.file_name, sizeof entry.file_name, "%s", w.last_file_name);
  entry.names = standings_names(entry.last_name, entry.first_name);
  entry.file_field = standings_file_field(entry.file_name);
}

void restore_entry(TMyWindow& w, const TCachedEntry& entry, const int16 picks[][kSlots]) {
  std::memcpy(w.last_name, entry.last_name, sizeof w.last_name);
  std::memcpy(w.first_name, entry.first_name, sizeof w.first_name);
  // Only the used slots come from the file; the others keep what they held.
  for (int r = 0; r < kRounds; ++r)
    std::memcpy(w.team_picks[r], picks[r], sizeof(int16) * static_cast<std::size_t>(kSlots >> r));
  std::snprintf(w.last_file_name, sizeof w.last_file_name, "%s", entry.file_name);
  w.not_saved_data = 0;
  w.file_was_loaded = 1;
}

const TCachedEntry* TRunCache::entry(const char* list_line) const {
  const auto it = entries_.find(list_line);
  return it == entries_.end() ? nullptr : it->second.get();
}

const TCachedEntry& TRunCache::store_entry(const char* list_line, const TMyWindow& w) {
  auto& slot = entries_[list_line];
  if (!slot) slot = std::make_unique<TCachedEntry>();
  snapshot_entry(w, *slot);
  return *slot;
}

void TRunCache::forget_entry(const char* list_line) {
  entries_.erase(list_line);
}

const std::string* TRunCache::file_text(const char* name) const {
  const auto it = files_.find(name);
  return it == files_.end() ? nullptr : &it->second;
}

void TRunCache::record_file(const char* name, int ok, std::string text) {
  if (ok) {
    files_[name] = std::move(text);
  } else {
    files_.erase(name);
  }
}

TRunCache* active_run_cache() {
  return active;
}

TRunCacheScope::TRunCacheScope() : outer_(active) {
  if (enabled) {
    cache_ = std::make_unique<TRunCache>();
    active = cache_.get();
  } else {
    active = nullptr;
  }
}

TRunCacheScope::~TRunCacheScope() {
  active = outer_;
}

void set_run_cache_enabled(bool on) {
  enabled = on;
}
