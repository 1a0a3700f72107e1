#include "ui/bracket_marks.h"

namespace {

// Both dark enough to read on a black-and-white printout, where the strike
// still tells a wrong pick from a right one.
constexpr TColor kRightColor{0, 100, 0};
constexpr TColor kWrongColor{190, 0, 0};
// Light enough to read as grey beside the wrong ones' dark red on paper.
constexpr TColor kLostColor{140, 140, 140};

}  // namespace

TPickMark pick_mark(int pick, int key_pick) {
  if (pick < 0 || key_pick < 0) return TPickMark::None;
  return pick == key_pick ? TPickMark::Right : TPickMark::Wrong;
}

TPickMark pick_mark(const int16 key[][kSlots], int round, int slot, int pick) {
  if (pick < 0 || pick >= kTeams || round < 0 || round >= kRounds || slot < 0 || slot >= kSlots)
    return TPickMark::None;
  const TPickMark decided = pick_mark(pick, key[round][slot]);
  if (decided != TPickMark::None) return decided;
  // The team's game of round r is slot pick >> (r + 1) of that round.
  for (int r = 0; r < round; ++r) {
    const int winner = key[r][pick >> (r + 1)];
    if (winner >= 0 && winner != pick) return TPickMark::Lost;
  }
  return TPickMark::None;
}

TTextStyle pick_mark_style(TPickMark mark) {
  switch (mark) {
    case TPickMark::Right:
      return {kRightColor, false};
    case TPickMark::Wrong:
      return {kWrongColor, true};
    case TPickMark::Lost: {
      TTextStyle style{kLostColor, true};
      style.italic = true;
      return style;
    }
    case TPickMark::None:
      break;
  }
  return {};
}
