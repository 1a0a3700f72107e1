// A drawing surface that keeps only the text drawn on it, so that printed
// pages can be written out as plain text: every text output is one line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/dc.h"

class TTextPageDC : public TDC {
 public:
  void SelectObject(const TPen&) override {}
  // Keeps the text unless it starts outside the clip rectangle.
  bool TextOut(int x, int y, const char* text, int len) override;
  bool MoveTo(int, int) override { return true; }
  bool LineTo(int, int) override { return true; }
  void SelectFixedPitchFont(int, int) override {}
  int SetMapMode(int mode) override;
  bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) override;
  bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) override;
  int IntersectClipRect(const TRect& rect) override;
  bool DPtoLP(TPoint* points, int count = 1) const override;

  // The texts drawn, top to bottom and, within a row, left to right (in the
  // order drawn where both are equal), each followed by a line feed.
  std::string PageText() const;

 private:
  struct TTextItem {
    int x, y;
    std::size_t seq;
    std::string text;
  };
  std::vector<TTextItem> items_;
  int mapMode_ = MM_TEXT;
  TSize viewportExt_{1, 1};
  TSize windowExt_{1, 1};
  bool clipped_ = false;
  TRect clip_;
};

// Pages of text as one document: a form feed between pages.
std::string join_text_pages(const std::vector<std::string>& pages);
