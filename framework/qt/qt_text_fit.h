// Fitting a text into a width: condensed first, cut short with an ellipsis
// only when its narrowest form is still too wide.
#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

// The narrowest stretch a text is condensed to, in percent of its width.
constexpr int kMinTextStretch = 56;

struct TQtFittedText {
  QFont font;    // the font, condensed where the text needed it
  QString text;  // the text, elided when even the narrowest form was too wide
  double width;  // its width in the font's units
};

// The text in font as it fits maxWidth, measured on device (nullptr: the
// screen): unchanged when it fits, else at the widest stretch down to
// kMinTextStretch at which it fits, else elided at that stretch.
TQtFittedText qt_fit_text(const QFont& font, const QString& text, double maxWidth,
                          const QPaintDevice* device);
