// Docked panels on a small screen: a panel that would be squeezed below the
// width of its columns that do not give way floats instead, as a tool window
// at the right edge of the screen, and docks again once the window is wide
// enough (or when the user double-clicks its title, as with any dock). Kept
// geometry is brought inside the screen the window opens on.
#pragma once

#include <QRect>

// The bracket keeps at least this width beside a docked panel.
constexpr int kBracketLeastWidth = 560;  // seven eighths of a pixel a unit
// Widened this much past the point where it floated, the panel docks again.
constexpr int kDockReturnMargin = 40;

// Whether a docked panel whose columns that do not give way need least
// pixels is to float in a window width pixels wide.
inline bool panel_floats(int width, int least) {
  return width < kBracketLeastWidth + least;
}
inline bool panel_docks_again(int width, int least) {
  return width >= kBracketLeastWidth + least + kDockReturnMargin;
}
// geometry moved (and, when larger, shrunk) to lie within avail.
QRect clamped_to(const QRect& geometry, const QRect& avail);
// Where a panel floats: width pixels at the right edge of avail, beside the
// top of the window, as tall as the window.
QRect floating_place(const QRect& avail, const QRect& window, int width);
// A floating panel is never made narrower than this.
constexpr int kFloatingLeastWidth = 300;
// How wide a panel whose columns need natural pixels floats at the right edge
// of avail: no wider than those, and clear of the bracket's final, whose right
// edge is at final_right, unless that would make it narrower than
// kFloatingLeastWidth.
int floating_width(const QRect& avail, int final_right, int natural);
