#include "ui/bracket_marks.h"

namespace {

// Both dark enough to read on a black-and-white printout, where the strike
// still tells a wrong pick from a right one.
constexpr TColor kRightColor{0, 100, 0};
constexpr TColor kWrongColor{190, 0, 0};
// Light enough to read as grey beside the wrong ones' dark red on paper.
constexpr TColor kLostColor{140, 140, 140};

}  // namespace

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
