#include "scoring/can_still_win.h"

#include "scoring/can_win_unplayed.h"
#include "scoring/chances.h"

std::vector<TCanWin> can_still_win(const int16 key[][kSlots], std::span<const TEntry> entries,
                                   const std::atomic<bool>* stop) {
  std::vector<TCanWin> answers(entries.size(), TCanWin::Unknown);
  if (entries.empty()) return answers;
  int open = 0;
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) open += key[r][j] < 0 ? 1 : 0;
  if (open == kGames) return can_win_unplayed(entries);  // no game played

  TChancesOptions options;
  options.places = false;  // only who can finish first
  options.cancel = stop;
  options.rooting = false;
  if (open > kCanWinExactGames) {
    options.force_sampling = true;
    options.samples = kCanWinSamples;
  }
  const TChancesResult result = compute_chances(key, entries, options);
  if (result.cancelled) return answers;
  for (std::size_t i = 0; i < entries.size() && i < result.entries.size(); ++i) {
    const TEntryChances& e = result.entries[i];
    if (e.won_alone + e.tied_first > 0) {
      answers[i] = TCanWin::Yes;
    } else if (result.exact) {
      answers[i] = TCanWin::No;
    }
  }
  return answers;
}
