// A drawing context: the surface that painting and printing draw on.
#pragma once

#include "framework/geometry.h"
#include "framework/pen.h"

constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;

class TDC {
 public:
  virtual ~TDC() = default;

  virtual void SelectObject(const TPen& pen) = 0;
  // Draws len characters of text with the top-left corner of the text at (x, y).
  virtual bool TextOut(int x, int y, const char* text, int len) = 0;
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
