// A drawing context: the surface that painting and printing draw on.
#pragma once

#include "framework/geometry.h"
#include "framework/pen.h"

constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;

// How the texts drawn after it look: their colour, whether a line strikes
// them through, their size (in percent of the surface's font), whether they
// lean, and whether a text's x is where it ends rather than where it begins.
// Lines keep the pen's colour.
struct TTextStyle {
  TColor color = TColor::Black;
  bool struck = false;
  int sizePercent = 100;
  bool italic = false;
  bool endsAtX = false;
  bool operator==(const TTextStyle&) const = default;
};

class TDC {
 public:
  virtual ~TDC() = default;

  virtual void SelectObject(const TPen& pen) = 0;
  // Draws len characters of text with the top-left corner of the text at (x, y).
  virtual bool TextOut(int x, int y, const char* text, int len) = 0;
  // Draws text as TextOut does, within maxWidth logical units: a text wider
  // than that is drawn condensed until it fits, and only when the narrowest
  // form is still too wide is it cut short with an ellipsis. A surface that
  // cannot measure text draws it whole.
  virtual bool TextOutFitted(int x, int y, const char* text, int len, int /*maxWidth*/) {
    return TextOut(x, y, text, len);
  }
  // Draws text one character to a cell of cellWidth logical units from
  // (x, y), so that columns of text line up whatever the width of each
  // character's glyph. A surface without glyphs takes the text as TextOut.
  virtual bool TextOutCells(int x, int y, const char* text, int len, int /*cellWidth*/) {
    return TextOut(x, y, text, len);
  }
  virtual void SetTextStyle(const TTextStyle& /*style*/) {}
  // Fills the rectangle (logical units) with color; a surface without
  // colours leaves it as it is.
  virtual void FillRect(const TRect& /*rect*/, const TColor& /*color*/) {}
  virtual bool MoveTo(int x, int y) = 0;
  virtual bool LineTo(int x, int y) = 0;

  // Selects a fixed-pitch font whose characters fit a cell of the given size in
  // logical units, for text laid out in character columns.
  virtual void SelectFixedPitchFont(int cellWidth, int cellHeight) = 0;

  // Mapping of logical units onto the device. Returns the previous mode.
  virtual int SetMapMode(int mode) = 0;
  virtual bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) = 0;
  virtual bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) = 0;
  // Clips later drawing to the rectangle, in logical units.
  virtual int IntersectClipRect(const TRect& rect) = 0;
  // Converts count points from device units to logical units in place.
  virtual bool DPtoLP(TPoint* points, int count = 1) const = 0;
};
