// A drawing context over a QPainter: the screen's client area or a printer
// page. Logical units start as the painter's own units (device-independent
// pixels on screen, device pixels on a printer) until a mapping mode and
// extents scale them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <vector>

#include "framework/dc.h"
#include "framework/pen.h"

class QPainter;

class TQtDC : public TDC {
 public:
  // Takes the painter's current transform as the device mapping and selects
  // the bracket font. textLeading is the room, in logical units, between the
  // top of a text cell and the top of its tallest letters.
  explicit TQtDC(QPainter& painter, double textLeading = 0.0);

  // Text cells on screen carry internal leading above the letters, as the
  // old platform's screen fonts did. Its printer fonts sat higher in their
  // cells, which the bracket's print shift of 3 units makes up for; printer
  // cells here start the same 3 units higher, so a name lands on paper where
  // it stands on screen, between its line and the one above.
  static constexpr double kScreenTextLeading = 2.0;
  static constexpr double kPrinterTextLeading = kScreenTextLeading - 3.0;

  void SelectObject(const TPen& pen) override;
  bool TextOut(int x, int y, const char* text, int len) override;
  bool TextOutCells(int x, int y, const char* text, int len, int cellWidth) override;
  bool TextOutFitted(int x, int y, const char* text, int len, int maxWidth) override;
  void SetTextStyle(const TTextStyle& style) override;
  void FillRect(const TRect& rect, const TColor& color) override;
  bool MoveTo(int x, int y) override;
  bool LineTo(int x, int y) override;
  void SelectFixedPitchFont(int cellWidth, int cellHeight) override;
  int SetMapMode(int mode) override;
  bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) override;
  bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) override;
  int IntersectClipRect(const TRect& rect) override;
  bool DPtoLP(TPoint* points, int count = 1) const override;

  // The font of the bracket: its names fit the 13-unit band between the
  // first-round lines.
  static QFont BracketFont();
  // A monospace font whose advance is at most cellWidth and whose line fits
  // cellHeight, in the units of the painter's device.
  static QFont FixedPitchFont(int cellWidth, int cellHeight, QPaintDevice* device);
  // Logical units per device unit across and down (1 in MM_TEXT).
  double Scale() const;

  // When set, every text drawn adds the box its letters may fill, from the
  // top of the tallest to the foot of the lowest, in logical units.
  void LogTextBoxes(std::vector<QRectF>* boxes) { textBoxes_ = boxes; }

 private:
  void ApplyMapping();
  void ApplyPen();
  void DrawText(int x, int y, const QString& text, const QFont& font, double width);
  // The painter's font at the size of the text style.
  QFont StyledFont() const;

  QPainter& painter_;
  QTransform device_;
  double textLeading_;
  int mapMode_ = MM_TEXT;
  TSize viewportExt_{1, 1};
  TSize windowExt_{1, 1};
  QPointF pos_;
  TPen pen_{TColor::Black};
  QColor textColor_ = Qt::black;
  bool textStruck_ = false;
  int textSizePercent_ = 100;
  bool textItalic_ = false;
  bool textEndsAtX_ = false;
  std::vector<QRectF>* textBoxes_ = nullptr;
};
