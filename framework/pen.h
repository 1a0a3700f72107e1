// A pen for drawing lines.
#pragma once

#include <cstdint>

// A colour of three 8-bit channels, black by default, and a pen that copies one along with a width
// and style fixed at construction.
struct TColor {
  std::uint8_t r = 0, g = 0, b = 0;
  static const TColor Black;
  bool operator==(const TColor&) const = default;
};
// Defined outside the struct, whose type is incomplete inside its own body.
inline const TColor TColor::Black{0, 0, 0};

constexpr int PS_SOLID = 0;

class TPen {
 public:
  TPen(const TColor& color, int width = 1, int style = PS_SOLID)
      : color_(color), width_(width), style_(style) {}
  const TColor& Color() const { return color_; }
  int Width() const { return width_; }
  int Style() const { return style_; }

 private:
  TColor color_;
  int width_;
  int style_;
};
