// What one scoring run keeps in memory so that it reads each entry file only
// once: the entries it has loaded, and the text of the lists it has written.
// The files on disk, the messages shown and the pool state left behind are
// the same as when every pass reads from disk; the cache only saves the
// reading. It lives for one run and is dropped when the run ends.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "scoring/entry_scoring.h"
#include "ui/my_window.h"

// Rounds 1 to 3 are scored once per entry and key, the later rounds by every
// pass: late in the tournament the passes differ only there.
constexpr int kMemoRounds = 3;

// The first kMemoRounds rounds of an entry as scored against the cache's memo
// key: their points, remaining points and finalists, and the rounds a later
// round's scoring looks at (the last memo round and the rounds after it).
struct TEntryMemo {
  int generation = -1;
  TEntryScore score;
  int16 tail[kRounds - kMemoRounds + 1][kSlots >> (kMemoRounds - 1)] = {};
};

// An entry as the loader left the pool state after loading it.
struct TCachedEntry {
  alignas(64) TEntryMemo memo;  // read by every pass: kept together
  char last_name[kNameSize] = {};
  char first_name[kNameSize] = {};
  int16 picks[kRounds][kSlots] = {};   // used slots, after the pick check
  char file_name[kFileNameSize] = {};  // the bare name, as last_file_name gets it
  std::string names;                   // standings_names of the two names
  std::string file_field;              // standings_file_field of the file name
  bool standard_layout = false;        // the file field is 13 characters wide
};

// Takes the loaded entry from the pool state.
void snapshot_entry(const TMyWindow& w, TCachedEntry& entry);
// Puts an entry back into the pool state as the loader does after a quiet
// load, with the picks given (those of the entry, or as scoring left them).
void restore_entry(TMyWindow& w, const TCachedEntry& entry, const int16 picks[][kSlots]);

class TRunCache {
 public:
  TRunCache() { entries_.reserve(1024); }

  // The entry loaded under this list line, or nullptr.
  TCachedEntry* entry(const char* list_line);
  TCachedEntry* store_entry(const char* list_line, const TMyWindow& w);
  void forget_entry(const char* list_line);

  // A list written by this run, when it was written completely: its text and
  // the entries its lines name, as far as they are known.
  struct TRecordedList {
    std::string text;
    std::vector<TCachedEntry*> entries;  // by line; nullptr: not loaded yet
    std::vector<TEntryMemo> memos;       // by line: the entries' memos, side by side
    bool complete = false;               // every line's entry is known
  };
  TRecordedList* list(const char* name);
  // Records what was written to name (the run stops when a list cannot be
  // written completely, so a recorded list is always the file's content).
  void record_list(const char* name, std::string text);

  // Makes key's first kMemoRounds rounds the memo key; returns the generation
  // under which entries scored against it keep their memo.
  int memo_generation(const int16 rslt_key[][kSlots]);

 private:
  std::unordered_map<std::string, std::unique_ptr<TCachedEntry>> entries_;
  std::unordered_map<std::string, TRecordedList> lists_;
  int16 memo_key_[kMemoRounds][kSlots] = {};
  int generation_ = -1;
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

// With false, scoring runs read and write every pass on disk (for comparison).
void set_run_cache_enabled(bool enabled);
