/*
 * Loads a pool folder into memory and answers standings and chances from that copy, for the pool's
 * own key or for one handed in. Reading fills the teams, key, rules and entries, and keeps errors
 * beside them instead of failing. Standings copy the entries, have them scored and sorted, and
 * then add who can still win where the rules allow it. Both queries are const, so the stored
 * entries keep their order whatever is asked.
 */
#include "scoring/pool.h"

#include <algorithm>
#include <cstring>

#include "core/entry_names.h"
#include "core/file_names.h"
#include "core/pick_rules.h"
#include "core/pool_settings.h"
#include "core/setup_file.h"
#include "scoring/can_still_win.h"
#include "scoring/outcomes.h"
#include "scoring/pool_ranking.h"

TPool::TPool() : teams_(kTeams) {
  clear_picks(key_.picks);
}

TPool::TPool(std::string folder, std::vector<std::string> teams, const int16 key[][kSlots],
             std::vector<TEntry> brackets, std::vector<std::string> files)
    : folder_(std::move(folder)),
      teams_(std::move(teams)),
      key_error_(TEntryReadError::None),
      brackets_(std::move(brackets)),
      files_(std::move(files)) {
  // A shorter or longer list is padded with empty names or cut, so there are exactly kTeams names
  // to index.
  teams_.resize(kTeams);
  std::memcpy(key_.picks, key, sizeof key_.picks);
}

TPool TPool::read(const std::string& folder, const std::atomic<bool>* stop) {
  TPool pool;
  pool.folder_ = folder;
  char team[kTeams][kTeamNameSize] = {};
  read_setup_file(pool.file(setup_file_name).c_str(), team);
  pool.teams_.assign(team, team + kTeams);

  TEntry key;
  pool.key_error_ = read_entry_file(pool.file(qv_key_file).c_str(), key);
  // On a failed read the picks stay cleared by the constructor and the total stays kNoTieBreak, so
  // nothing half read gets into the key.
  if (pool.key_error_ == TEntryReadError::None) {
    std::memcpy(pool.key_.picks, key.picks, sizeof key.picks);
    pool.key_total_ = key.tie_break;
  }
  const TPoolSettingsRead settings = read_pool_settings(folder);
  pool.rules_ = settings.settings.rules;
  pool.settings_error_ = settings.error;

  std::vector<TFolderEntry> found = read_folder_entries(folder, &pool.left_out_, stop);
  pool.brackets_.reserve(found.size());
  pool.files_.reserve(found.size());
  for (TFolderEntry& f : found) {
    if (f.error != TEntryReadError::None) {
      pool.unreadable_.push_back(std::move(f.file_name));
      continue;
    }
    // Both vectors grow together and unreadable files enter neither, so files_[i] stays the file
    // of brackets_[i].
    pool.brackets_.push_back(f.entry);
    pool.files_.push_back(std::move(f.file_name));
  }
  return pool;
}

TPoolStandings TPool::standings(const std::atomic<bool>* stop) const {
  TPoolStandings out = standings(key_.picks, stop, key_total_);
  // The overload reports the key as read, since it only sees picks; the pool's own read result has
  // to be put back afterwards.
  out.key_error = key_error_;
  return out;
}

TPoolStandings TPool::standings(const int16 key[][kSlots], const std::atomic<bool>* stop,
                                int real_total) const {
  TPoolStandings out;
  out.key_error = TEntryReadError::None;
  out.rules = rules_;
  out.settings_error = settings_error_;
  if (!settings_error_.empty()) return out;
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) out.played |= key[r][j] >= 0;
  out.outcomes_played_out = perm_outcomes_ready(key) != 0;

  // Links the search left out are named with the files that cannot be read,
  // never dropped without a word.
  out.unreadable = left_out_;
  out.unreadable.insert(out.unreadable.end(), unreadable_.begin(), unreadable_.end());
  // A stop here still returns the key's state and the unreadable files, but no entries.
  if (stop && *stop) return out;
  out.entries.reserve(brackets_.size());
  for (std::size_t i = 0; i < brackets_.size(); ++i) {
    TPoolEntry e;
    e.file_name = files_[i];
    e.entry = brackets_[i];
    e.empty_picks = empty_picks(e.entry);
    out.entries.push_back(std::move(e));
  }
  out.real_total = real_total;
  // This sorts out.entries, so from here on their indexes no longer match brackets_ and files_.
  score_and_rank(out.entries, rules_, key, real_total);
  // Who can still win is played out where the engine counts the rules.
  if (!chances_count_rules(rules_)) return out;
  // The engine ranks tied totals as tied: once the final's total ranks them,
  // the first place of the standings is the answer when no game is open, and
  // none is given while games are.
  if (rules_.tie_breaker == TTieBreaker::FinalTotal && real_total != kNoTieBreak) {
    // Entries still tied after the tie-breaker share place 1, and each of them gets Yes.
    if (decided_games(key) == kGames)
      for (TPoolEntry& e : out.entries) e.can_win = e.place == 1 ? TCanWin::Yes : TCanWin::No;
    return out;
  }

  // The brackets are gathered again in standings order, so that can_win[i] below belongs to
  // out.entries[i].
  std::vector<TEntry> ranked;
  ranked.reserve(out.entries.size());
  for (const TPoolEntry& e : out.entries) ranked.push_back(e.entry);
  const std::vector<TCanWin> can_win = can_still_win(key, ranked, stop, rules_);
  for (std::size_t i = 0; i < out.entries.size(); ++i) out.entries[i].can_win = can_win[i];
  return out;
}

TChancesResult TPool::chances(const int16 key[][kSlots], const TChancesOptions& options) const {
  TChancesOptions with_rules = options;
  with_rules.rules = rules_;
  // Expected winnings are asked for only when there is both a fee and a payout; without either,
  // every share would be 0.
  with_rules.expected = rules_.fee_cents > 0 && !rules_.payouts.empty();
  // The total is the one from the pool's own key, even when another key is handed in.
  with_rules.real_total = key_total_;
  return compute_chances(key, brackets_, with_rules);
}
