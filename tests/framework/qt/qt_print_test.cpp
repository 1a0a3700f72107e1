// Printing through Qt into PDF files: pages, the job title, a printout
// without pages, and the printed bracket for a person to look at.
#include "framework/qt/qt_print.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/file_names.h"
#include "framework/qt/qt_dc.h"
#include "framework/qt/qt_fixture.h"
#include "print/lines_printout.h"
#include "print/print_state.h"
#include "print/window_printout.h"
#include "scoring/standings_page.h"
#include "support/main_window.h"
#include "support/standings_fixture.h"

namespace {

std::string run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe.get())) out += buf;
  return out;
}

// Draws "Page n" near the top left of each of its pages.
class TCountingPrintout : public TPrintout {
 public:
  TCountingPrintout(int pages) : TPrintout("Counting"), pages_(pages) {}
  bool HasPage(int page) override { return page <= pages_; }
  void PrintPage(int page, TRect&, unsigned) override {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "Page %d", page);
    DC->TextOut(100, 100, text, n);
    DC->MoveTo(100, 200);
    DC->LineTo(PageSize.cx - 100, 200);
    sizes.push_back(PageSize);
  }
  std::vector<TSize> sizes;

 private:
  int pages_;
};

using QtPrint = QtWindowTest;

TEST_F(QtPrint, EachPrintoutPageIsOnePdfPage) {
  TCountingPrintout printout(3);
  ASSERT_EQ(qt_print_to_pdf(printout, pool.path("three.pdf")), TPdfResult::Ok);
  EXPECT_NE(run("pdfinfo " + pool.path("three.pdf")).find("Pages:           3"), std::string::npos);
  const std::string text = run("pdftotext -layout " + pool.path("three.pdf") + " -");
  EXPECT_NE(text.find("Page 1"), std::string::npos);
  EXPECT_NE(text.find("Page 3"), std::string::npos);
  ASSERT_EQ(printout.sizes.size(), 3u);
  EXPECT_GT(printout.sizes[0].cx, 3000);  // device pixels of a high-resolution page
  EXPECT_GT(printout.sizes[0].cy, printout.sizes[0].cx);
}

// A report of lines, as the chances table prints: 60 lines a page, every
// line whole across the page.
TEST_F(QtPrint, LinesPrintoutFillsPagesOfSixtyLines) {
  std::vector<std::string> lines;
  for (int i = 0; i < 130; ++i)
    lines.push_back("Line " + std::to_string(i) + std::string(100, '.') + "END" +
                    std::to_string(i));
  TLinesPrintout printout("Report", lines);
  ASSERT_EQ(qt_print_to_pdf(printout, pool.path("report.pdf")), TPdfResult::Ok);
  EXPECT_NE(run("pdfinfo " + pool.path("report.pdf")).find("Pages:           3"),
            std::string::npos);
  const std::string text = run("pdftotext -layout " + pool.path("report.pdf") + " -");
  EXPECT_NE(text.find("END0"), std::string::npos);
  EXPECT_NE(text.find("END129"), std::string::npos);
}

TEST_F(QtPrint, PrintoutWithoutPagesWritesNothing) {
  TCountingPrintout printout(0);
  EXPECT_EQ(qt_print_to_pdf(printout, pool.path("none.pdf")), TPdfResult::NothingPrinted);
  EXPECT_FALSE(pool.exists("none.pdf"));
}

TEST_F(QtPrint, PrinterWithAnOutputFileNeedsNoDialog) {
  TQtPlatform real;
  TPrinter printer;
  printer.OutputFileName = pool.path("job.pdf");
  TCountingPrintout printout(1);
  EXPECT_TRUE(real.Print(nullptr, printer, printout, true));
  EXPECT_NE(run("pdfinfo " + pool.path("job.pdf")).find("Counting"), std::string::npos);
}

// The preview draws the pages the job prints: File/Print Preview the one
// bracket page, Scoring/Print Preview the standings pages of a fresh run.
TEST_F(QtPrint, PreviewsShowThePagesThePrintCommandsPrint) {
  TCountingPrintout printout(3);
  TPrinter printer;
  EXPECT_TRUE(qt.PrintPreview(nullptr, printer, printout));
  ASSERT_EQ(qt.dialogs.size(), 1u);
  EXPECT_EQ(qt.dialogs[0].previewPages, 3);

  pool.write("SETUP.QVS", standard_setup());
  write_scored_pool(pool, 60);
  TMyWindow window;
  window.CmFilePreview();
  window.CmScorePreview();
  ASSERT_EQ(qt.dialogs.size(), 3u);
  EXPECT_EQ(qt.dialogs[1].title, "Print Team Picks");
  EXPECT_EQ(qt.dialogs[1].previewPages, 1);
  EXPECT_EQ(qt.dialogs[2].title, "Print Results");
  EXPECT_EQ(qt.dialogs[2].previewPages, 2);
  EXPECT_EQ(in_print_mode, 0);
  EXPECT_EQ(print_results_flag, 0);
}

// The demo pool's bracket on paper, as a PNG in the build folder. Printed and
// read back in the test's own folder: another run of this test at the same
// time (a second test run in the same build) prints its own pool folder into
// the page, and a file both print into is the other's as often as not.
TEST_F(QtPrint, PrintedBracketOfTheDemoPool) {
  copy_demo_pool();
  TMyWindow window;
  char entry[20] = "ENTRY002.QVR";
  ASSERT_EQ(window.OpenFile(entry, 0, ALG_QUIET), 1);
  TWindowPrintout printout("Print Team Picks", &window);
  in_print_mode = 1;
  const std::string pdf = pool.path("bracket-print.pdf");
  const bool printed = qt_print_to_pdf(printout, pdf) == TPdfResult::Ok;
  in_print_mode = 0;
  ASSERT_TRUE(printed);
  const std::string text = run("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(text.find("Worthington-Blakesly"), std::string::npos);
  EXPECT_NE(text.find("Moonridge"), std::string::npos);
  // Across a landscape page, with the pool folder and the date under it.
  const std::string info = run("pdfinfo '" + pdf + "'");
  int width = 0, height = 0;
  const std::size_t at = info.find("Page size:");
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %d x %d", &width, &height), 2) << info;
  EXPECT_GT(width, height);
  EXPECT_NE(text.find("Pool folder: " + pool.dir()), std::string::npos) << text;
  // For a person to look at: put in place whole, whichever run is last.
  run("pdftoppm -png -r 60 -singlefile '" + pdf + "' '" + pool.path("bracket-print") + "'");
  const std::string png = build_dir() + "/bracket-print.png";
  const std::string part = png + ".part" + std::to_string(getpid());
  std::error_code ec;
  std::filesystem::copy_file(pool.path("bracket-print.png"), part,
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) std::filesystem::rename(part, png, ec);
}

}  // namespace

// Accented letters take two bytes of a standings line but one column of the
// page: the columns after a name stay in line whatever its letters, on
// paper as on screen (one painting serves both).
TEST_F(QtPrint, StandingsColumnsStayInLineAfterAccentedNames) {
  pool.write("SETUP.QVS", standard_setup());
  const int rounds[6] = {23, 20, 16, 0, 0, 0};
  TScoreLine plain{"Smith-Jones", "Andrew", 0, 0, 59, 40, 5, 6};
  TScoreLine accented{"Muñoz-García", "José", 1, 1, 59, 40, 5, 6};
  std::copy(rounds, rounds + 6, plain.rounds);
  std::copy(rounds, rounds + 6, accented.rounds);
  pool.write("SCORE.TXT", score_line(plain) + score_line(accented));
  TMyWindow window;
  QImage image(640, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    TQtDC dc(painter);
    current_print_page_no = 1;
    TRect rect;
    window.rsltPaint(dc, 0, rect);
  }
  // The last dark pixel of each contestant's row: the end of its runner-up's
  // name, the same team for both.
  auto right_end = [&](int top) {
    int right = -1;
    for (int y = top; y < top + kStandingsRowHeight; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) right = std::max(right, x);
    return right;
  };
  const int first = right_end(2 * kStandingsRowHeight);
  ASSERT_GT(first, 400);
  EXPECT_EQ(right_end(3 * kStandingsRowHeight), first);
  // And every column begins where the header's label does.
  const int scores = 10 + 26 * kStandingsCellWidth;
  auto first_ink_from = [&](int top, int from) {
    for (int x = from; x < image.width(); ++x)
      for (int y = top; y < top + kStandingsRowHeight; ++y)
        if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
  };
  EXPECT_EQ(first_ink_from(3 * kStandingsRowHeight, scores - 4),
            first_ink_from(2 * kStandingsRowHeight, scores - 4));
}
