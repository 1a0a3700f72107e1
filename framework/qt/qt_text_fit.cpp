/*
 * Measures the text as it is, estimates the stretch at which it would fit, then steps down until
 * the measured width does fit, and elides if even the last step fails. All measurements use the
 * same device, since widths differ between screen and printer.
 */
#include "framework/qt/qt_text_fit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace {

QFontMetricsF metrics(const QFont& font, const QPaintDevice* device) {
  return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// AnyStretch is 0 in Qt and would bring the estimate to nothing, so it counts as the normal 100.
int stretch_of(const QFont& font) {
  const int s = font.stretch();
  return s == QFont::AnyStretch ? 100 : s;
}

}  // namespace

TQtFittedText qt_fit_text(const QFont& font, const QString& text, double maxWidth,
                          const QPaintDevice* device) {
  const double width = metrics(font, device).horizontalAdvance(text);
  if (width <= maxWidth || text.isEmpty()) return {font, text, width};

  // Widths scale with the stretch; the first guess is checked and lowered
  // a step at a time, since glyphs do not scale exactly.
  const int full = stretch_of(font);
  // A text 200 wide with a maxWidth of 150 starts at floor(100 * 150 / 200) = 75; if that still
  // measures too wide, 74 is next.
  int stretch =
      std::clamp(static_cast<int>(std::floor(full * maxWidth / width)), kMinTextStretch, full);
  QFont condensed = font;
  for (;; --stretch) {
    condensed.setStretch(stretch);
    const double w = metrics(condensed, device).horizontalAdvance(text);
    if (w <= maxWidth) return {condensed, text, w};
    if (stretch <= kMinTextStretch) break;
  }
  const QFontMetricsF fm = metrics(condensed, device);
  const QString elided = fm.elidedText(text, Qt::ElideRight, std::max(maxWidth, 0.0));
  return {condensed, elided, fm.horizontalAdvance(elided)};
}
