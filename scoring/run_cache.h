// What one scoring run keeps in memory so that it reads each entry file only
// once: the entries it has loaded, and the text of the lists and work files it
// has written. The files on disk, the messages shown and the pool state left
// behind are the same as when every pass reads from disk; the cache only
// saves the reading. It lives for one run and is dropped when the run ends.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "ui/my_window.h"

// An entry as the loader left the pool state after loading it.
struct TCachedEntry {
  char last_name[kNameSize] = {};
  char first_name[kNameSize] = {};
  int16 picks[kRounds][kSlots] = {};   // used slots, after the pick check
  char file_name[kFileNameSize] = {};  // the bare name, as last_file_name gets it
  std::string names;                   // standings_names of the two names
  std::string file_field;              // standings_file_field of the file name
};

// Takes the loaded entry from the pool state.
void snapshot_entry(const TMyWindow& w, TCachedEntry& entry);
// Puts an entry back into the pool state as the loader does after a quiet
// load, with the picks given (those of the entry, or as scoring left them).
void restore_entry(TMyWindow& w, const TCachedEntry& entry, const int16 picks[][kSlots]);

class TRunCache {
 public:
  // The entry loaded under this list line, or nullptr.
  const TCachedEntry* entry(const char* list_line) const;
  const TCachedEntry& store_entry(const char* list_line, const TMyWindow& w);
  void forget_entry(const char* list_line);

  // The text last written to a file, when it was written completely.
  const std::string* file_text(const char* name) const;
  // Records what was written to name; ok is the result of closing it. A file
  // that could not be written completely is read from disk again.
  void record_file(const char* name, int ok, std::string text);

 private:
  std::unordered_map<std::string, std::unique_ptr<TCachedEntry>> entries_;
  std::unordered_map<std::string, std::string> files_;
};

// The cache of the scoring run under way, or nullptr outside a run.
TRunCache* active_run_cache();

// Makes a cache active for its lifetime (one scoring run).
class TRunCacheScope {
 public:
  TRunCacheScope();
  ~TRunCacheScope();
  TRunCacheScope(const TRunCacheScope&) = delete;
  TRunCacheScope& operator=(const TRunCacheScope&) = delete;

 private:
  std::unique_ptr<TRunCache> cache_;
  TRunCache* outer_;
};

// With false, scoring runs read every pass from disk (for comparison).
void set_run_cache_enabled(bool enabled);
