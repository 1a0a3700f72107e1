// The standings of a pool folder as they stand: every entry file scored
// against the folder's result key and ranked, without writing or renaming a
// file (unlike a scoring run, which lists the entries into files first).
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "core/entry_file.h"
#include "core/pool_rules.h"
#include "scoring/can_still_win.h"
#include "scoring/entry_score.h"

struct TPoolEntry {
  std::string file_name;  // the bare name, as found
  TEntry entry;           // names and picks as read
  TEntryScore score;
  int place = 0;            // competition place by total and tie-breaker: 1, 1, 3 ...
  int tie_rank = 0;         // its rank among those of its total (tie_rank)
  double payout_cents = 0;  // what it takes of the pot at these totals
  int empty_picks = 0;      // games of the bracket left without a pick
  TCanWin can_win = TCanWin::Unknown;
};

struct TPoolStandings {
  // The rules of the folder's POOL.QVS the entries are scored under; when
  // it cannot be taken, the message naming its bad line, and no entry.
  TPoolRules rules;
  std::string settings_error;
  // The final's total points the tie-breaker ranks by, or kNoTieBreak.
  int real_total = kNoTieBreak;
  // How the result key read; without one every game counts as open.
  TEntryReadError key_error = TEntryReadError::Open;
  bool played = false;  // some game of the key decided
  // Only games of the last three rounds open: a scoring run plays out their
  // outcomes, and the printed "ME" marks those who win none.
  bool outcomes_played_out = false;
  // Ranked: total descending, then the tie-breaker, then last name, first
  // name and file name.
  std::vector<TPoolEntry> entries;
  std::vector<std::string> unreadable;  // entry files that could not be read
};

// Reads the entry files of folder (every spelling of ENTRY???.QVR, as a
// scoring run finds them) and its "RESULT.QVR", and scores and ranks them.
// Once stop is set it ends early with what it has, which is of no use.
TPoolStandings read_pool_standings(const std::string& folder,
                                   const std::atomic<bool>* stop = nullptr);
