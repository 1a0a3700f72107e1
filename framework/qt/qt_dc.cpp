/*
 * Draws text, lines and fills through a QPainter and keeps the state that lasts between calls:
 * pen, position, text style, mapping mode and extents. A change of mode or extent rebuilds the
 * painter's transform from the one captured at construction, then remakes the pen, whose width on
 * screen depends on the scale. The text calls differ in how they pick a font and measure the
 * width, and meet in DrawText, which applies the style and puts the painter's own font and pen
 * back.
 */
#include "framework/qt/qt_dc.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/qt/qt_text.h"
#include "framework/qt/qt_text_fit.h"
#include "framework/view_mapping.h"

namespace {

// Pixel size of the bracket font: from the tallest letter to the lowest
// descender a name takes 10 of the 13 units between two first-round lines,
// and the demo pool's longest names take 58 of the 65 units of a line.
constexpr int kBracketFontPixels = 10;

// Style codes without a case of their own are drawn solid.
Qt::PenStyle qt_pen_style(int style) {
  switch (style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

}  // namespace

TQtDC::TQtDC(QPainter& painter, double textLeading)
    : painter_(painter), device_(painter.worldTransform()), textLeading_(textLeading) {
  painter_.setFont(BracketFont());
  ApplyPen();
}

QFont TQtDC::BracketFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kBracketFontPixels);
  return font;
}

// Tries sizes from the cell height downwards, one pixel at a time, so the first that fits both
// ways is the largest that does. If none fits, the loop runs out with the font at 1 pixel.
QFont TQtDC::FixedPitchFont(int cellWidth, int cellHeight, QPaintDevice* device) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // QFontInfo describes the font really found, not the one asked for, so a proportional substitute
  // is noticed here and replaced by the system's fixed font.
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const int widest = std::max(cellWidth, 1);
  const int tallest = std::max(cellHeight, 1);
  for (int px = tallest; px >= 1; --px) {
    font.setPixelSize(px);
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    if (fm.horizontalAdvance(QLatin1Char('M')) <= widest && fm.height() <= tallest) break;
  }
  return font;
}

void TQtDC::SelectObject(const TPen& pen) {
  pen_ = pen;
  ApplyPen();
}

void TQtDC::ApplyPen() {
  const TColor& c = pen_.Color();
  const int width = std::max(pen_.Width(), 1);
  const QPaintDevice* device = painter_.device();
  // A painter without a device is treated like a screen.
  const int type = device ? device->devType() : QInternal::Widget;
  if (type == QInternal::Printer || type == QInternal::Picture) {
    // On paper the pen is as wide as its logical units, at any zoom of a preview.
    painter_.setPen(QPen(QColor(c.r, c.g, c.b), width, qt_pen_style(pen_.Style()), Qt::FlatCap));
    return;
  }
  // On screen a whole number of pixels, the same for every line: a line one
  // unit wide at a scale of 1.5 would come out one or two pixels thick by
  // where it falls.
  const QTransform& t = painter_.worldTransform();
  // The root of the determinant is the scale factor of the transform, whatever its rotation. At
  // 1.5 a pen 1 unit wide gives 1.5, which rounds to 2 pixels; at 0.3 the lower bound keeps it at
  // 1.
  const double scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
  QPen qpen(QColor(c.r, c.g, c.b), std::max(1.0, std::round(width * scale)),
            qt_pen_style(pen_.Style()), Qt::FlatCap);
  // A cosmetic pen is not scaled by the transform. The width above already contains the scale,
  // which would otherwise be applied twice.
  qpen.setCosmetic(true);
  painter_.setPen(qpen);
}

// pixelSize is -1 for a font set in points, and such a font keeps its size. Otherwise 75 percent
// of 10 pixels is 7.5, which rounds to 8.
QFont TQtDC::StyledFont() const {
  QFont font = painter_.font();
  if (textSizePercent_ != 100 && font.pixelSize() > 0)
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(font.pixelSize() * textSizePercent_ / 100.0))));
  return font;
}

bool TQtDC::TextOut(int x, int y, const char* text, int len) {
  if (!text || len <= 0) return true;
  const QString s = qt_text(text, len);
  const QFont font = StyledFont();
  DrawText(x, y, s, font, QFontMetricsF(font, painter_.device()).horizontalAdvance(s));
  return true;
}

// Places each character by its cell number, not by the width of those before it, so columns line
// up in any font. The size percentage of the text style is not applied here, as the font was
// chosen to fit the cell.
bool TQtDC::TextOutCells(int x, int y, const char* text, int len, int cellWidth) {
  if (!text || len <= 0) return true;
  const QString s = qt_text(text, len);
  const QFont font = painter_.font();
  const QFontMetricsF fm(font, painter_.device());
  // One character (as the reader sees one: a letter with its accents) a cell.
  QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, s);
  int cell = 0;
  // The cell count goes up for spaces too, though they are not drawn: in "A B" the B lands at x +
  // 2 * cellWidth.
  for (qsizetype from = 0; from < s.size(); ++cell) {
    qsizetype to = chars.toNextBoundary();
    // The finder gives -1 when it has no further boundary. Taking the rest of the text then makes
    // sure the loop moves on and ends.
    if (to < 0 || to <= from) to = s.size();
    const QString c = s.mid(from, to - from);
    if (c != QStringLiteral(" "))
      DrawText(x + cell * cellWidth, y, c, font, fm.horizontalAdvance(c));
    from = to;
  }
  return true;
}

bool TQtDC::TextOutFitted(int x, int y, const char* text, int len, int maxWidth) {
  if (!text || len <= 0) return true;
  const TQtFittedText fitted =
      qt_fit_text(StyledFont(), qt_text(text, len), maxWidth, painter_.device());
  DrawText(x, y, fitted.text, fitted.font, fitted.width);
  return true;
}

void TQtDC::SetTextStyle(const TTextStyle& style) {
  textColor_ = QColor(style.color.r, style.color.g, style.color.b);
  textStruck_ = style.struck;
  textSizePercent_ = std::max(1, style.sizePercent);
  textItalic_ = style.italic;
  textEndsAtX_ = style.endsAtX;
}

void TQtDC::FillRect(const TRect& rect, const TColor& color) {
  painter_.fillRect(QRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                    QColor(color.r, color.g, color.b));
}

// y is the top of the text cell, while QPainter places text by its baseline, so the leading and
// the ascent are added: y 20 with leading 2 and ascent 9 gives a baseline at 31. width comes from
// the caller and serves the alignment and the logged box.
void TQtDC::DrawText(int x, int y, const QString& text, const QFont& font, double width) {
  const QFont current = painter_.font();
  const QPen pen = painter_.pen();
  QFont styled = font;
  styled.setStrikeOut(textStruck_);
  if (textItalic_) styled.setItalic(true);
  painter_.setFont(styled);
  painter_.setPen(QPen(textColor_));
  const QFontMetricsF fm(styled, painter_.device());
  // With textEndsAtX_ set, x is the right end: x 100 and width 40 start the text at 60.
  const double left = textEndsAtX_ ? x - width : x;
  painter_.drawText(QPointF(left, y + textLeading_ + fm.ascent()), text);
  painter_.setPen(pen);
  painter_.setFont(current);
  if (textBoxes_)
    textBoxes_->emplace_back(left, y + textLeading_, width, fm.ascent() + fm.descent());
}

bool TQtDC::MoveTo(int x, int y) {
  pos_ = QPointF(x, y);
  return true;
}

// The end becomes the new position, so successive calls draw a connected line.
bool TQtDC::LineTo(int x, int y) {
  const QPointF to(x, y);
  painter_.drawLine(pos_, to);
  pos_ = to;
  return true;
}

void TQtDC::SelectFixedPitchFont(int cellWidth, int cellHeight) {
  painter_.setFont(FixedPitchFont(cellWidth, cellHeight, painter_.device()));
}

int TQtDC::SetMapMode(int mode) {
  const int previous = std::exchange(mapMode_, mode);
  ApplyMapping();
  return previous;
}

bool TQtDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
  if (oldExtent) *oldExtent = viewportExt_;
  viewportExt_ = extent;
  ApplyMapping();
  return true;
}

bool TQtDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
  if (oldExtent) *oldExtent = windowExt_;
  windowExt_ = extent;
  ApplyMapping();
  return true;
}

// The extents count only in MM_ISOTROPIC. In other modes, or when they yield no positive factor,
// the scale is 1, so the transform never collapses to nothing.
double TQtDC::Scale() const {
  const double f = mapMode_ == MM_ISOTROPIC ? isotropic_scale(viewportExt_, windowExt_) : 0.0;
  return f > 0 ? f : 1.0;
}

void TQtDC::ApplyMapping() {
  const double f = Scale();
  // The logical scale applies first and the device mapping after it. Starting from device_ rather
  // than the painter's present transform keeps repeated calls from multiplying their scales.
  painter_.setWorldTransform(QTransform::fromScale(f, f) * device_);
  ApplyPen();
}

int TQtDC::IntersectClipRect(const TRect& rect) {
  const QRectF clip(rect.left, rect.top, rect.Width(), rect.Height());
  // The first rectangle becomes the clip and later ones can only narrow it. It is read in the
  // logical units in force now, so the mapping has to be set before the clip.
  painter_.setClipRect(clip, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  return clip.isEmpty() ? 1 : 2;  // an empty region, or a simple one
}

bool TQtDC::DPtoLP(TPoint* points, int count) const {
  return device_to_logical(mapMode_, viewportExt_, windowExt_, points, count);
}
