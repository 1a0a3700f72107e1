#include "scoring/pool_standings.h"

#include <algorithm>
#include <cstring>

#include "core/entry_names.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "scoring/outcomes.h"

namespace {

bool ranks_before(const TPoolEntry& a, const TPoolEntry& b) {
  if (a.score.total != b.score.total) return a.score.total > b.score.total;
  if (const int c = std::strcmp(a.entry.last_name, b.entry.last_name)) return c < 0;
  if (const int c = std::strcmp(a.entry.first_name, b.entry.first_name)) return c < 0;
  return a.file_name < b.file_name;
}

}  // namespace

TPoolStandings read_pool_standings(const std::string& folder, const std::atomic<bool>* stop) {
  TPoolStandings out;
  TEntry key;
  out.key_error = read_entry_file(in_folder(folder, qv_key_file).c_str(), key);
  if (out.key_error != TEntryReadError::None) clear_picks(key.picks);
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) out.played |= key.picks[r][j] >= 0;
  out.outcomes_played_out = perm_outcomes_ready(key.picks) != 0;

  // Links the search leaves out are named with the files that cannot be read,
  // never dropped without a word.
  std::vector<TFolderEntry> found = read_folder_entries(folder, &out.unreadable, stop);
  if (stop && *stop) return out;
  for (TFolderEntry& f : found) {
    if (f.error != TEntryReadError::None) {
      out.unreadable.push_back(f.file_name);
      continue;
    }
    TPoolEntry e;
    e.file_name = std::move(f.file_name);
    e.entry = f.entry;
    e.empty_picks = empty_picks(e.entry);
    int16 picks[kRounds][kSlots];
    std::memcpy(picks, e.entry.picks, sizeof picks);
    e.score = score_picks(picks, key.picks);
    out.entries.push_back(std::move(e));
  }

  std::sort(out.entries.begin(), out.entries.end(), ranks_before);
  for (std::size_t i = 0; i < out.entries.size(); ++i) {
    const bool tied = i > 0 && out.entries[i].score.total == out.entries[i - 1].score.total;
    out.entries[i].place = tied ? out.entries[i - 1].place : static_cast<int>(i) + 1;
  }

  std::vector<TEntry> brackets;
  brackets.reserve(out.entries.size());
  for (const TPoolEntry& e : out.entries) brackets.push_back(e.entry);
  const std::vector<TCanWin> can_win = can_still_win(key.picks, brackets, stop);
  for (std::size_t i = 0; i < out.entries.size(); ++i) out.entries[i].can_win = can_win[i];
  return out;
}
