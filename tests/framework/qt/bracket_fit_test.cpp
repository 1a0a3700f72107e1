// The bracket drawn by Qt with the longest team and contestant names: every
// text stays inside its own room, clear of every other text and every line,
// on screen and on paper.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/pool_settings.h"
#include "framework/headless/recording_dc.h"
#include "framework/qt/qt_dc.h"
#include "framework/qt/qt_fixture.h"
#include "print/print_state.h"
#include "support/brackets.h"
#include "support/main_window.h"

namespace {

struct Drawn {
  std::vector<QRectF> texts;
  std::vector<TDrawOp> lines;
};

class BracketFit : public ::testing::Test {
 protected:
  BracketFit() {
    qt_app();
    pool.write("SETUP.QVS", long_names_setup());
    write_pool_regions(pool.dir(), {"Southwest Région Ouest", "East Coast Regional",
                                    "Mountain West Region", "Midwest Régional Nord"});
    window = std::make_unique<TMyWindow>();
    varied_bracket(window->team_picks, 7);
    std::snprintf(window->first_name, sizeof window->first_name, "%s", "Bernardine Elisabeth");
    std::snprintf(window->last_name, sizeof window->last_name, "%s", "Worthington-Blakesly");
    std::snprintf(window->last_file_name, sizeof window->last_file_name, "%s", "ENTRY002.QVR");
  }

  // The text boxes Qt draws and the lines of the same painting.
  Drawn draw(bool printing) {
    Drawn d;
    in_print_mode = printing ? 1 : 0;
    QImage image(640, 456, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      TQtDC dc(painter, printing ? TQtDC::kPrinterTextLeading : TQtDC::kScreenTextLeading);
      dc.LogTextBoxes(&d.texts);
      TRect rect(0, 0, 640, 456);
      if (printing) {
        window->Paint(dc, false, rect);
      } else {
        window->PaintScreen(dc, rect);
      }
    }
    TRecordingDC rec;
    TRect rect(0, 0, 640, 456);
    window->Paint(rec, true, rect);
    d.lines = rec.Lines();
    in_print_mode = 0;
    return d;
  }

  TestPool pool;
  std::unique_ptr<TMyWindow> window;
};

void expect_clear(const Drawn& d, const char* what) {
  SCOPED_TRACE(what);
  // 2 header lines, 64 teams, 63 picks, 64 seeds, 11 round headings, the
  // champion's label and 4 regions; on paper the line under the bracket.
  ASSERT_GE(d.texts.size(), 2u + 64u + 63u + 64u + 11u + 1u + 4u);
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    const QRectF& a = d.texts[i];
    EXPECT_GE(a.left(), 0.0);
    EXPECT_LE(a.right(), 640.0) << i;
    for (std::size_t j = i + 1; j < d.texts.size(); ++j)
      EXPECT_FALSE(a.intersects(d.texts[j]))
          << "text " << i << " (" << a.x() << ", " << a.y() << ", w " << a.width() << ") and " << j
          << " (" << d.texts[j].x() << ", " << d.texts[j].y() << ")";
    for (const TDrawOp& l : d.lines) {
      const bool across = l.y > a.top() && l.y < a.bottom();
      const bool within = std::max(l.x, l.x2) > a.left() && std::min(l.x, l.x2) < a.right();
      EXPECT_FALSE(across && within) << "text " << i << " at (" << a.x() << ", " << a.y()
                                     << ") crosses the line at y = " << l.y;
      // A join between rounds runs down past names: never through one.
      const bool down = l.x == l.x2 && l.x > a.left() && l.x < a.right() &&
                        std::max(l.y, l.y2) > a.top() && std::min(l.y, l.y2) < a.bottom();
      EXPECT_FALSE(down) << "text " << i << " at (" << a.x() << ", " << a.y()
                         << ") crosses the join at x = " << l.x;
    }
  }
}

TEST_F(BracketFit, NineteenCharacterNamesOverlapNothingOnScreenOrPaper) {
  expect_clear(draw(false), "screen");
  expect_clear(draw(true), "paper");
}

}  // namespace
