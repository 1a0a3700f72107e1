// The drawing context over a QPainter: text placement, the isotropic mapping
// of printing, clipping, device-to-logical conversion and the fonts.
#include "framework/qt/qt_dc.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <fstream>
#include <string>

#include "framework/qt/qt_fixture.h"
#include "framework/qt/qt_text_fit.h"

namespace {

struct Box {
  int left = -1, top = -1, right = -1, bottom = -1;
  bool empty() const { return left < 0; }
};

// The bounding box of the dark pixels.
Box ink(const QImage& image) {
  Box b;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (b.empty()) b = {x, y, x, y};
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  return b;
}

class QtDC : public ::testing::Test {
 protected:
  QtDC() : image(1280, 900, QImage::Format_RGB32) {
    qt_app();
    image.fill(Qt::white);
  }
  QImage image;
};

TEST_F(QtDC, TextHangsFromItsTopLeftCorner) {
  {
    QPainter painter(&image);
    TQtDC dc(painter);
    dc.TextOut(40, 50, "Elkridge", 8);
  }
  const Box b = ink(image);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.left, 40);
  EXPECT_LE(b.left, 42);
  EXPECT_GE(b.top, 50);
  EXPECT_LE(b.top, 53);
  EXPECT_LE(b.bottom, 50 + 13);  // it fits the band above the next line
}

TEST_F(QtDC, ScreenTextSitsBetweenTwoFirstRoundLines) {
  // A name drawn 14 units above its line, the line before 13 units above it.
  {
    QPainter painter(&image);
    TQtDC dc(painter, TQtDC::kScreenTextLeading);
    dc.TextOut(5, 8, "Glenrock Jy", 11);
  }
  const Box b = ink(image);
  EXPECT_GT(b.top, 9);      // below the line before
  EXPECT_LT(b.bottom, 22);  // above its own line
}

TEST_F(QtDC, IsotropicMappingScalesBothAxesByTheTighterFactor) {
  QPainter painter(&image);
  TQtDC dc(painter);
  EXPECT_EQ(dc.SetMapMode(MM_ISOTROPIC), MM_TEXT);
  TSize oldV, oldW;
  dc.SetViewportExt(TSize(1280, 2000), &oldV);
  dc.SetWindowExt(TSize(640, 422), &oldW);
  EXPECT_DOUBLE_EQ(dc.Scale(), 2.0);  // the width is the tighter fit

  TPoint corners[2] = {TPoint(0, 0), TPoint(1280, 844)};
  ASSERT_TRUE(dc.DPtoLP(corners, 2));
  EXPECT_EQ(corners[1], TPoint(640, 422));

  dc.MoveTo(100, 300);
  dc.LineTo(200, 300);
  painter.end();
  EXPECT_LT(qGray(image.pixel(300, 600)), 128);  // logical (150, 300)
  EXPECT_GT(qGray(image.pixel(150, 300)), 128);

  // Restoring the extents and the mode brings back one unit per pixel.
  QImage second(100, 100, QImage::Format_RGB32);
  second.fill(Qt::white);
  QPainter p2(&second);
  TQtDC dc2(p2);
  dc2.SetMapMode(MM_ISOTROPIC);
  dc2.SetViewportExt(TSize(300, 100));
  dc2.SetWindowExt(TSize(100, 100));
  EXPECT_DOUBLE_EQ(dc2.Scale(), 1.0);  // height is the tighter fit
  EXPECT_EQ(dc2.SetMapMode(MM_TEXT), MM_ISOTROPIC);
  EXPECT_DOUBLE_EQ(dc2.Scale(), 1.0);
}

TEST_F(QtDC, ClipRectangleIsInLogicalUnits) {
  {
    QPainter painter(&image);
    TQtDC dc(painter);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetViewportExt(TSize(1280, 844));
    dc.SetWindowExt(TSize(640, 422));
    dc.IntersectClipRect(TRect(0, 0, 640, 200));
    dc.MoveTo(10, 100);
    dc.LineTo(50, 100);  // inside
    dc.MoveTo(10, 300);
    dc.LineTo(50, 300);  // below the clip: not drawn
  }
  const Box b = ink(image);
  ASSERT_FALSE(b.empty());
  EXPECT_LE(b.bottom, 210);
  EXPECT_GE(b.top, 198);
}

TEST_F(QtDC, FixedPitchFontFitsItsCell) {
  const struct { int w, h; } cells[] = {{8, 16}, {6, 14}, {12, 20}};
  for (const auto& c : cells) {
    const QFont font = TQtDC::FixedPitchFont(c.w, c.h, &image);
    const QFontMetricsF fm(font, &image);
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
    EXPECT_LE(fm.horizontalAdvance(QLatin1Char('M')), c.w);
    EXPECT_LE(fm.height(), c.h);
    EXPECT_DOUBLE_EQ(fm.horizontalAdvance(QLatin1Char('i')),
                     fm.horizontalAdvance(QLatin1Char('W')));
  }
}

// The bracket font must show the demo pool's names readably inside a line's
// 65 units, with room before the next column begins.
TEST_F(QtDC, DemoTeamNamesFitTheirLines) {
  std::ifstream setup(demo_pool_dir() + "/SETUP.QVS");
  ASSERT_TRUE(setup) << demo_pool_dir() + "/SETUP.QVS";
  const QFontMetricsF fm(TQtDC::BracketFont(), &image);
  EXPECT_LE(fm.ascent() + fm.descent(), 13.0);
  std::string name;
  int teams = 0;
  while (std::getline(setup, name)) {
    ++teams;
    EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(name)), 62.0) << name;
  }
  EXPECT_EQ(teams, 64);
}

// On screen every line is the same whole number of pixels at any scale; on
// paper, and in a preview of it at any zoom, a line is as wide as its units.
TEST_F(QtDC, PenWidthOnScreenAndOnPaper) {
  {
    QPainter painter(&image);
    painter.scale(1.5, 1.5);
    TQtDC dc(painter);
    dc.SelectObject(TPen(TColor::Black, 1));
    EXPECT_TRUE(painter.pen().isCosmetic());
    EXPECT_DOUBLE_EQ(painter.pen().widthF(), 2.0);
  }
  QPicture picture;  // what a print preview records
  QPainter painter(&picture);
  TQtDC dc(painter, TQtDC::kPrinterTextLeading);
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetViewportExt(TSize(12800, 9000));
  dc.SetWindowExt(TSize(640, 456));
  dc.SelectObject(TPen(TColor::Black, 1));
  EXPECT_FALSE(painter.pen().isCosmetic());
  EXPECT_DOUBLE_EQ(painter.pen().widthF(), 1.0);
}

// A name wider than its line is condensed until it fits, and cut short only
// when even the narrowest stretch is too wide.
TEST_F(QtDC, FittedTextIsCondensedBeforeItIsElided) {
  const QFont font = TQtDC::BracketFont();
  const struct {
    const char* text;
    bool condensed;
    bool elided;
  } cases[] = {
      {"Elkridge", false, false},
      {"Fairleigh Dickinson", true, false},
      {"Longwood University", true, false},
      {"WWWWWWWWWWWWWWWWWWW", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TQtFittedText fit = qt_fit_text(font, QString::fromUtf8(c.text), 65, &image);
    EXPECT_LE(fit.width, 65.0);
    EXPECT_EQ(fit.font.stretch() < 100 && fit.font.stretch() != QFont::AnyStretch, c.condensed);
    EXPECT_GE(fit.font.stretch() == QFont::AnyStretch ? 100 : fit.font.stretch(), kMinTextStretch);
    EXPECT_EQ(fit.text != QString::fromUtf8(c.text), c.elided) << fit.text.toStdString();
    EXPECT_EQ(fit.text.endsWith(QChar(0x2026)), c.elided);
    EXPECT_DOUBLE_EQ(QFontMetricsF(fit.font, &image).horizontalAdvance(fit.text), fit.width);
  }
}

TEST_F(QtDC, FittedTextStaysInsideItsWidthAndStyleColoursOnlyText) {
  std::vector<QRectF> boxes;
  {
    QPainter painter(&image);
    TQtDC dc(painter);
    dc.LogTextBoxes(&boxes);
    dc.SetTextStyle({TColor{190, 0, 0}, true});
    dc.TextOutFitted(100, 100, "Texas A&M-Corpus Ch", 19, 65);
    dc.SetTextStyle({});
    dc.MoveTo(100, 200);
    dc.LineTo(300, 200);
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_LE(boxes[0].right(), 165.0);
  const Box b = ink(image.copy(0, 0, 1280, 150));
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.left, 100);
  EXPECT_LE(b.right, 165);
  // The text is red; the line drawn after it is black.
  bool red = false;
  for (int y = 100; y < 115 && !red; ++y)
    for (int x = 100; x < 165 && !red; ++x) {
      const QColor c = image.pixelColor(x, y);
      red = c.red() > 120 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_TRUE(red);
  EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::black));
}

}  // namespace
