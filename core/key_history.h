// The result key's history: before the key of a pool is written, the key it
// replaces is kept as a numbered copy in the pool's folder "KEYHIST", named
// with the time it was kept ("KEY0007-20270321-184502.QVR"). A copy is
// written whole before the key is touched, so a save that dies half way
// leaves the old key in place or in the history, never neither.
//
// Every function works on the pool folder it is given; none looks at the
// current directory.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/bracket.h"

inline constexpr char kKeyHistoryFolder[] = "KEYHIST";

// One game whose result differs between two keys (-1: not decided).
struct TGameChange {
  int round = 0;
  int slot = 0;
  int16 before = -1;
  int16 after = -1;
};

// How one key differs from another: decided games in each, and of the games
// decided in either, those that keep their winner, get another, become
// undecided and become decided.
struct TKeyChange {
  int before = 0;
  int after = 0;
  int same = 0;
  int changed = 0;
  int lost = 0;
  int added = 0;
  bool none() const { return changed == 0 && lost == 0 && added == 0; }
};

std::vector<TGameChange> key_differences(const int16 before[][kSlots], const int16 after[][kSlots]);
TKeyChange compare_keys(const int16 before[][kSlots], const int16 after[][kSlots]);
// "This replaces 24 decided games with 1: 23 are no longer decided.", "This
// keeps the 12 decided games of the saved key.", or with no key yet ("had"
// false) "There is no result key yet; these picks decide 3 games."
std::string key_change_sentence(const TKeyChange& change, bool had_key);
// "3 newly decided, 1 another winner", "no change", for a list of copies.
std::string key_change_summary(const TKeyChange& change);

// A kept copy of the key.
struct TKeyCopy {
  int number = 0;
  std::string path;  // the file, in the pool folder's history
  std::string time;  // when it was kept, "2027-03-21 18:45:02"
  bool readable = false;
  int16 picks[kRounds][kSlots];
};

// The copies kept for the pool in pool_dir, oldest first. Files of other
// names in the history folder are passed over.
std::vector<TKeyCopy> list_key_history(const std::string& pool_dir);

enum class TKeepResult { Kept, NothingToKeep, Failed };
// Keeps the pool's key file as it is now as the next copy, kept at now,
// before a key with the picks next (when known) replaces it. Nothing is kept
// when there is no key file, when the newest copy holds the same bytes
// already (a save that died after keeping it), or when the key decides the
// same games with the same winners as next: a save that changes no result,
// only the file's bytes (its line ends, its header), is no step of the
// history. Failed when the copy could not be written whole; the key is then
// not to be replaced.
TKeepResult keep_current_key(const std::string& pool_dir, std::time_t now,
                             const int16 (*next)[kSlots] = nullptr);

enum class TRestoreResult { Ok, KeepFailed, Unreadable, WriteFailed };
// Makes the copy the pool's key again, the key it replaces kept first.
TRestoreResult restore_key(const std::string& pool_dir, const TKeyCopy& copy, std::time_t now);

// The file of a key with these picks, and a key with no game decided,
// written where no file of that name is (a new pool's key).
std::string key_file_text(const int16 picks[][kSlots]);
bool write_empty_key(const std::string& pool_dir);
