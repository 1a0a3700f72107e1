// A drawing context that draws nothing and records every call, for tests.
#pragma once

#include <string>
#include <vector>

#include "framework/dc.h"

struct TDrawOp {
  enum Kind { Text, Line, SelectPen, FixedFont, MapMode, ViewportExt, WindowExt, Clip };
  Kind kind;
  int x = 0, y = 0;    // text corner, line start, or the extent/size values
  int x2 = 0, y2 = 0;  // line end, clip rectangle's bottom right
  std::string text;
  int maxWidth = 0;  // a fitted text's width limit; 0 for a text drawn whole
  TTextStyle style;  // the style a text was drawn in
};

class TRecordingDC : public TDC {
 public:
  void SelectObject(const TPen& pen) override;
  bool TextOut(int x, int y, const char* text, int len) override;
  // Recorded as a text with its width limit; the text is kept whole.
  bool TextOutFitted(int x, int y, const char* text, int len, int maxWidth) override;
  void SetTextStyle(const TTextStyle& style) override { style_ = style; }
  bool MoveTo(int x, int y) override;
  bool LineTo(int x, int y) override;
  void SelectFixedPitchFont(int cellWidth, int cellHeight) override;
  int SetMapMode(int mode) override;
  bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) override;
  bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) override;
  int IntersectClipRect(const TRect& rect) override;
  // Converts with the isotropic mapping set by the extents (identity in MM_TEXT).
  bool DPtoLP(TPoint* points, int count = 1) const override;

  std::vector<TDrawOp> ops;
  std::vector<TDrawOp> Texts() const;
  std::vector<TDrawOp> Lines() const;
  // The first text op whose text equals text, or nullptr.
  const TDrawOp* FindText(const std::string& text) const;
  int mapMode = MM_TEXT;
  TSize viewportExt{1, 1};
  TSize windowExt{1, 1};

 private:
  TPoint pos_;
  TTextStyle style_;
};
