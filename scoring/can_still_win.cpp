#include "scoring/can_still_win.h"

#include <algorithm>

#include "scoring/can_win_unplayed.h"
#include "scoring/chances.h"

std::vector<TCanWin> can_still_win(const int16 key[][kSlots], std::span<const TEntry> entries,
                                   const std::atomic<bool>* stop, const TPoolRules& rules) {
  std::vector<TCanWin> answers(entries.size(), TCanWin::Unknown);
  if (entries.empty()) return answers;
  if (decided_games(key) == 0) {  // no game played
    answers = can_win_unplayed(entries);
    // Its No rests on every right pick scoring: a round worth nothing lets
    // an entry with more right picks tie.
    if (std::find(rules.points.begin(), rules.points.end(), 0) != rules.points.end())
      std::replace(answers.begin(), answers.end(), TCanWin::No, TCanWin::Unknown);
    return answers;
  }

  TChancesOptions options;
  options.places = false;  // only who can finish first
  options.cancel = stop;
  options.rooting = false;
  options.rules = rules;
  if (kGames - decided_games(key) > kCanWinExactGames) {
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
