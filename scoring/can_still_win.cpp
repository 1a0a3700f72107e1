#include "scoring/can_still_win.h"

#include <algorithm>

#include "scoring/entry_score.h"
#include "scoring/outcomes.h"

namespace {

bool first_rounds_decided(const int16 key[][kSlots]) {
  for (int r = 0; r < kMemoRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      if (key[r][j] < 0) return false;
  return true;
}

}  // namespace

std::vector<TCanWin> can_still_win(const int16 key[][kSlots], std::span<const TEntry> entries) {
  std::vector<TCanWin> answers(entries.size(), TCanWin::Unknown);
  if (entries.empty() || !first_rounds_decided(key)) return answers;

  // Every outcome shares the decided first rounds: each entry's points there
  // are scored once (one memo generation), the last rounds for each outcome.
  std::vector<TEntryMemo> memos(entries.size());
  std::vector<int> totals(entries.size());
  std::fill(answers.begin(), answers.end(), TCanWin::No);
  int16 test_key[kRounds][kSlots];
  int16 mask[kRounds][kSlots];
  first_test_key(key, test_key, mask);
  do {
    int best = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      TEntryScore s;
      score_with_memo(entries[i].picks, memos[i], test_key, 0, s);
      totals[i] = s.total;
      best = std::max(best, s.total);
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (totals[i] == best) answers[i] = TCanWin::Yes;
  } while (get_next_test_key(test_key, mask));
  return answers;
}
