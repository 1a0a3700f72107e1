#include "scoring/can_still_win.h"

#include "scoring/chances.h"

std::vector<TCanWin> can_still_win(const int16 key[][kSlots], std::span<const TEntry> entries) {
  std::vector<TCanWin> answers(entries.size(), TCanWin::Unknown);
  if (entries.empty()) return answers;
  int open = 0;
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) open += key[r][j] < 0 ? 1 : 0;

  TChancesOptions options;
  options.places = false;  // only who can finish first
  if (open > kCanWinExactGames) {
    options.force_sampling = true;
    options.samples = kCanWinSamples;
  }
  const TChancesResult result = compute_chances(key, entries, options);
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
