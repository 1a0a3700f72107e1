// Points, sizes and rectangles in logical or device units.
#pragma once

// Plain values for positions, extents and rectangles, zero by default and compared field by field;
// TRect converts to and from the other two.
struct TPoint {
  int x = 0;
  int y = 0;
  TPoint() = default;
  TPoint(int px, int py) : x(px), y(py) {}
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  TSize() = default;
  TSize(int w, int h) : cx(w), cy(h) {}
  bool operator==(const TSize&) const = default;
};

struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  TRect() = default;
  TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  TRect(const TPoint& topLeft, const TPoint& bottomRight)
      : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
  // A rectangle from left 10 to right 30 is 20 wide. Nothing puts the edges in order, so swapped
  // ones give a negative size.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  TSize Size() const { return TSize(Width(), Height()); }
  TPoint TopLeft() const { return TPoint(left, top); }
  TPoint BottomRight() const { return TPoint(right, bottom); }
  bool operator==(const TRect&) const = default;
};
