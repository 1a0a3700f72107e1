#include "ui/bracket_marks.h"

namespace {

// Both dark enough to read on a black-and-white printout, where the strike
// still tells a wrong pick from a right one.
constexpr TColor kRightColor{0, 100, 0};
constexpr TColor kWrongColor{190, 0, 0};

}  // namespace

TPickMark pick_mark(int pick, int key_pick) {
  if (pick < 0 || key_pick < 0) return TPickMark::None;
  return pick == key_pick ? TPickMark::Right : TPickMark::Wrong;
}

TTextStyle pick_mark_style(TPickMark mark) {
  switch (mark) {
    case TPickMark::Right:
      return {kRightColor, false};
    case TPickMark::Wrong:
      return {kWrongColor, true};
    case TPickMark::None:
      break;
  }
  return {};
}
