// A pool as a value: the teams, the result key and the entries of a pool
// folder named by its path, read once. It answers the standings and the
// chances under any key handed in, so a key that is not the saved one (a
// what-if) is just another value and never touches the folder's key file.
#pragma once

#include <atomic>
#include <span>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "core/entry_file.h"
#include "core/folder_entries.h"
#include "core/pool_rules.h"
#include "scoring/chances.h"
#include "scoring/pool_standings.h"

// A result key: the winner of every game, -1 while it is open.
struct TPoolKey {
  int16 picks[kRounds][kSlots];
};

class TPool {
 public:
  // Reads folder ("" or "." for the current directory): its setup file, its
  // result key and every entry file as a scoring run finds them, writing and
  // renaming nothing. Once stop is set it ends early with what it has.
  static TPool read(const std::string& folder, const std::atomic<bool>* stop = nullptr);

  TPool();
  // A pool of entries gathered elsewhere (by a scoring run, which renames):
  // brackets[i] read from files[i].
  TPool(std::string folder, std::vector<std::string> teams, const int16 key[][kSlots],
        std::vector<TEntry> brackets, std::vector<std::string> files);

  const std::string& folder() const { return folder_; }
  // name in the pool folder.
  std::string file(const char* name) const { return in_folder(folder_, name); }
  // The 64 team names, "" for a line the setup file lacks.
  const std::vector<std::string>& teams() const { return teams_; }
  // How the result key read; without one every game counts as open.
  TEntryReadError key_error() const { return key_error_; }
  const int16 (*key() const)[kSlots] { return key_.picks; }
  // The entry files found that could not be read, in name order.
  const std::vector<std::string>& unreadable() const { return unreadable_; }
  // The links the search left out: to nothing, to no file, to an entry found
  // already.
  const std::vector<std::string>& left_out() const { return left_out_; }
  // The entries that could be read and their files, index by index, in name
  // order.
  const std::vector<TEntry>& brackets() const { return brackets_; }
  const std::vector<std::string>& files() const { return files_; }

  // The rules of the folder's POOL.QVS (the defaults without one), and the
  // message naming its bad line when it cannot be taken whole ("" when it
  // can); the rules may be handed in instead.
  const TPoolRules& rules() const { return rules_; }
  const std::string& settings_error() const { return settings_error_; }
  void set_rules(const TPoolRules& rules) {
    rules_ = rules;
    settings_error_.clear();
  }
  // The final's total points as the pool's key holds it, or kNoTieBreak.
  int key_total() const { return key_total_; }

  // Every readable entry scored against key under the rules and ranked, ties
  // by the tie-breaker against real_total (the final's total points, or
  // kNoTieBreak while unknown); the entry files that could not be read are
  // named. The key counts as read. Under a settings file that cannot be taken
  // nothing is scored: the standings hold its message and no entry.
  TPoolStandings standings(const int16 key[][kSlots], const std::atomic<bool>* stop = nullptr,
                           int real_total = kNoTieBreak) const;
  // The same under the pool's own key, with how it read.
  TPoolStandings standings(const std::atomic<bool>* stop = nullptr) const;
  // Who can still win under key, how often and what they need, for the
  // readable entries in the order of brackets().
  TChancesResult chances(const int16 key[][kSlots], const TChancesOptions& options = {}) const;

 private:
  std::string folder_;
  std::vector<std::string> teams_;
  TEntryReadError key_error_ = TEntryReadError::Open;
  TPoolKey key_;
  int key_total_ = kNoTieBreak;
  TPoolRules rules_;
  std::string settings_error_;
  std::vector<std::string> unreadable_;
  std::vector<std::string> left_out_;
  std::vector<TEntry> brackets_;
  std::vector<std::string> files_;
};
