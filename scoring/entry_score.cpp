// Scoring one bracket against a result key, round by round.
#include "scoring/entry_score.h"

#include <cstring>

void take_finalists(const int16 picks[][kSlots], TEntryScore& s) {
  s.final_pick = picks[5][0];
  s.runup_pick = picks[4][0] != s.final_pick ? picks[4][0] : picks[4][1];
}

namespace {

// Scores round I of the picks p, whose feeders (round I - 1) are feed: a
// decided game scores a right pick and takes away a wrong one or none; then a
// team that is out disappears from this round; then what is still open and
// still picked can still be won.
template <int I>
void score_round(int16* p, const int16* feed, const int16* key, TEntryScore& s) {
  constexpr int points = 1 << I;
  constexpr int qnty = kSlots >> I;
  // Each step looks at one slot of this round only (and at the feeders, which
  // this round does not change), so the three steps can be taken slot by slot.
  int rnd_sc = 0;
  int open = 0;
  for (int j = 0; j < qnty; ++j) {
    int16 pick = p[j];
    const bool decided = key[j] != -1;
    const bool right = decided && pick == key[j];
    rnd_sc += right ? points : 0;
    if (decided && !right) pick = -1;
    if constexpr (I > 0) {
      const int16 a = feed[2 * j];
      const int16 b = feed[2 * j + 1];
      if ((a == -1 && b == -1) || (pick != a && pick != b)) pick = -1;
    }
    open += (!decided && pick != -1) ? 1 : 0;
    p[j] = pick;
  }
  s.round[I] = rnd_sc;
  s.total += rnd_sc;
  s.remaining += open * points;
}

template <int I>
void score_round(int16 picks[][kSlots], const int16 rslt_key[][kSlots], TEntryScore& s) {
  score_round<I>(picks[I], I > 0 ? picks[I > 0 ? I - 1 : 0] : nullptr, rslt_key[I], s);
}

}  // namespace

void score_rounds(int16 picks[][kSlots], const int16 rslt_key[][kSlots], int first, int last,
                  TEntryScore& s) {
  static_assert(kRounds == 6);
  for (int i = first; i < last; ++i) {
    switch (i) {
      case 0:
        score_round<0>(picks, rslt_key, s);
        break;
      case 1:
        score_round<1>(picks, rslt_key, s);
        break;
      case 2:
        score_round<2>(picks, rslt_key, s);
        break;
      case 3:
        score_round<3>(picks, rslt_key, s);
        break;
      case 4:
        score_round<4>(picks, rslt_key, s);
        break;
      case 5:
        score_round<5>(picks, rslt_key, s);
        break;
      default:
        break;
    }
  }
}

TEntryScore score_picks(int16 picks[][kSlots], const int16 rslt_key[][kSlots]) {
  TEntryScore s;
  take_finalists(picks, s);
  score_rounds(picks, rslt_key, 0, kRounds, s);
  return s;
}

void score_with_memo(const int16 picks[][kSlots], TEntryMemo& memo, const int16 rslt_key[][kSlots],
                     int generation, TEntryScore& s) {
  static_assert(kMemoRounds == 3 && kRounds == 6, "the tail holds rounds 3 to 6");
  if (memo.generation != generation) {
    int16 scored[kRounds][kSlots];
    std::memcpy(scored, picks, sizeof scored);
    memo.score = TEntryScore{};
    take_finalists(scored, memo.score);
    score_rounds(scored, rslt_key, 0, kMemoRounds, memo.score);
    for (int r = kMemoRounds - 1; r < kRounds; ++r)
      for (int j = 0; j < (kSlots >> r); ++j) memo.tail[r - (kMemoRounds - 1)][j] = scored[r][j];
    memo.generation = generation;
  }
  // The last memo round is only read; the later rounds are scored on copies.
  int16 p3[4] = {memo.tail[1][0], memo.tail[1][1], memo.tail[1][2], memo.tail[1][3]};
  int16 p4[2] = {memo.tail[2][0], memo.tail[2][1]};
  int16 p5[1] = {memo.tail[3][0]};
  s = memo.score;
  score_round<3>(p3, memo.tail[0], rslt_key[3], s);
  score_round<4>(p4, p3, rslt_key[4], s);
  score_round<5>(p5, p4, rslt_key[5], s);
}
