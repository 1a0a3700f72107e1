// The window printout and the print commands, on the recording print job of
// the scripted platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "print/print_state.h"
#include "print/window_printout.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_page.h"
#include "scoring/standings_ranking.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/standings_fixture.h"

namespace {

// A window that notes how it was asked to paint.
class TPaintProbe : public TWindow {
 public:
  // The page number is no parameter of Paint. It is read from the global at the moment of the
  // call, so a recorded call shows which page the printout had set before it painted.
  void Paint(TDC& dc, bool erase, TRect& rect) override {
    calls.push_back({rect, erase, current_print_page_no});
    // Leaves one Text operation on the recording surface, which shows where the painting falls
    // between setting up the mapping and restoring it.
    dc.TextOut(0, 0, "probe", 5);
  }
  struct Call {
    TRect rect;
    bool erase;
    int page;
  };
  std::vector<Call> calls;
};

// Exposes the printout's parameters as the print job hands them over.
class TTestPrintout : public TWindowPrintout {
 public:
  using TPrintout::SetPrintParams;
  using TWindowPrintout::TWindowPrintout;
};

// Puts both print globals into a known state for one scope. The destructor sets them to 0 again,
// also when a failed ASSERT leaves the test early, so nothing carries over into the next test or
// loop round.
struct PrintFlags {
  explicit PrintFlags(int results) {
    print_results_flag = static_cast<std::int16_t>(results);
    in_print_mode = 0;
  }
  ~PrintFlags() { print_results_flag = in_print_mode = 0; }
};

TEST(WindowPrintout, MapsTheFieldOntoThePageAndRestoresTheSurface) {
  for (const int results : {0, 1}) {
    PrintFlags flags(results);
    TPaintProbe window;
    TTestPrintout printout("job", &window);
    TRecordingDC dc;
    // Has to come before PrintPage, which is given no surface: the drawing context and the page
    // size in device units are handed over here.
    printout.SetPrintParams(&dc, TSize(2400, 3150));
    TRect rect(0, 0, 2400, 3150);
    printout.PrintPage(2, rect, 0);

    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(window.calls[0].page, 2);
    EXPECT_FALSE(window.calls[0].erase);
    // 3.75 device units a logical unit: the page is 640 by 840 logical units.
    EXPECT_EQ(window.calls[0].rect, TRect(0, 0, 640, 840));
    EXPECT_EQ(current_print_page_no, 2);

    const auto& ops = dc.ops;
    // The operations below are checked by index, so the count has to hold first: four set up the
    // mapping and the clip, one is the painting, three restore the surface.
    ASSERT_EQ(ops.size(), 8u);
    EXPECT_EQ(ops[0].kind, TDrawOp::MapMode);
    EXPECT_EQ(ops[0].x, MM_ISOTROPIC);
    EXPECT_EQ(ops[1].kind, TDrawOp::ViewportExt);
    EXPECT_EQ(TSize(ops[1].x, ops[1].y), TSize(2400, 3150));
    // A standings page maps 640 by 422 units; the bracket maps the field
    // that holds its last rows and the line under them.
    EXPECT_EQ(ops[2].kind, TDrawOp::WindowExt);
    // The width limits the scale in both cases: 2400 / 640 = 3.75 is less than 3150 / 422 = 7.5
    // and 3150 / 456 = 6.9. Under the isotropic mode the smaller factor counts, so the painted
    // rectangle is 840 units high for either kind of page.
    EXPECT_EQ(TSize(ops[2].x, ops[2].y), TSize(640, results ? 422 : 456));
    EXPECT_EQ(ops[3].kind, TDrawOp::Clip);
    // The clip is in logical units. A full standings page has its last row at y = 14 * 51 = 714,
    // far below the mapped 422, so its clip spans all 840 units. The bracket is cut at the end of
    // its own field.
    EXPECT_EQ(TRect(ops[3].x, ops[3].y, ops[3].x2, ops[3].y2),
              TRect(0, 0, 640, results ? 840 : 456));
    EXPECT_EQ(ops[4].kind, TDrawOp::Text);  // the window's painting
    // Restored in reverse order: window extent, viewport extent, mode.
    EXPECT_EQ(ops[5].kind, TDrawOp::WindowExt);
    EXPECT_EQ(TSize(ops[5].x, ops[5].y), TSize(1, 1));
    EXPECT_EQ(ops[6].kind, TDrawOp::ViewportExt);
    EXPECT_EQ(TSize(ops[6].x, ops[6].y), TSize(1, 1));
    EXPECT_EQ(ops[7].kind, TDrawOp::MapMode);
    EXPECT_EQ(ops[7].x, MM_TEXT);
    EXPECT_EQ(dc.mapMode, MM_TEXT);
  }
}

TEST(WindowPrintout, EveryBandOfAPagePaintsTheWholePage) {
  PrintFlags flags(1);
  TPaintProbe window;
  TTestPrintout printout("job", &window);
  TRecordingDC dc;
  printout.SetPrintParams(&dc, TSize(2400, 3150));
  // The page is cut at half its height, 1575 device units, which is 1575 / 3.75 = 420 logical
  // units. The second band has to arrive as 420 to 840 and not start at 0 again, so the mapping
  // may not build up from one PrintPage call to the next.
  TRect top(0, 0, 2400, 1575), bottom(0, 1575, 2400, 3150);
  printout.PrintPage(3, top, 0);
  printout.PrintPage(3, bottom, 0);
  ASSERT_EQ(window.calls.size(), 2u);
  EXPECT_EQ(window.calls[0].rect, TRect(0, 0, 640, 420));
  EXPECT_EQ(window.calls[1].rect, TRect(0, 420, 640, 840));
  EXPECT_EQ(window.calls[1].page, 3);
}

TEST(WindowPrintout, OffersNoPageRangeAndCountsPages) {
  TPaintProbe window;
  TWindowPrintout printout("job", &window);
  // Starting at 9 proves that all four values are overwritten, not just left at 0.
  int a = 9, b = 9, c = 9, d = 9;
  printout.GetDialogInfo(a, b, c, d);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 0, 0, 0}));
  {
    PrintFlags flags(0);
    // With print_results_flag at 0 the page count plays no part: the bracket has page 1 and no
    // other, even with 5 here.
    NoOfPages = 5;
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
  }
  {
    // With the flag set, pages run from 1 to NoOfPages inclusive, and a count of 0 leaves not even
    // a first page.
    PrintFlags flags(1);
    NoOfPages = 3;
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_TRUE(printout.HasPage(3));
    EXPECT_FALSE(printout.HasPage(4));
    NoOfPages = 0;
    EXPECT_FALSE(printout.HasPage(1));
  }
}

TEST(FilePrint, PrintsTheBracketOnOnePageTitledPrintTeamPicks) {
  StandingsPool p;
  PrintFlags flags(0);
  // A value the flag does not take here, so the later check for 1 also proves that the handler
  // ran.
  int printing_during = -1;
  p.pool.ui.printHandler = [&](TWindow* parent, TPrinter& printer, TPrintout& printout,
                               bool prompt) {
    // The flag is back at 0 once CmFilePrint returns, so its value during the job can only be seen
    // from inside the print call.
    printing_during = in_print_mode;
    p.pool.ui.printHandler = nullptr;
    return p.pool.ui.Print(parent, printer, printout, prompt);
  };
  p.window->CmFilePrint();
  ASSERT_EQ(p.pool.ui.printJobs.size(), 1u);
  const auto& job = p.pool.ui.printJobs[0];
  EXPECT_EQ(job.title, "Print Team Picks");
  EXPECT_STREQ(prt_name, "Print Team Picks");
  EXPECT_TRUE(job.prompted);
  EXPECT_EQ(job.pages.size(), 1u);
  EXPECT_EQ(printing_during, 1);
  EXPECT_EQ(in_print_mode, 0);
}

TEST(FilePrint, TheWholeBracketLiesInsideTheClip) {
  // The last rows' lines lie at y = 425 and their names 3 units lower when
  // printed: a clip at the mapped field's 422 cut them off the page.
  StandingsPool p;
  PrintFlags flags(0);
  TPicks picks;
  first_team_bracket(picks);
  write_entry(p.pool, "ENTRY000.QVR", "LAST", "FIRST", picks);
  char name[20] = "ENTRY000.QVR";
  ASSERT_EQ(p.window->OpenFile(name, 0, 101), 1);
  p.window->CmFilePrint();
  ASSERT_EQ(p.pool.ui.printJobs.size(), 1u);
  ASSERT_EQ(p.pool.ui.printJobs[0].pages.size(), 1u);
  const TRecordingDC& page = p.pool.ui.printJobs[0].pages[0];
  const TDrawOp* clip = nullptr;
  int lowest_line = 0, lowest_text = 0;
  // y grows downward, so the lowest point is the largest y. A line may slope or run upward, hence
  // both of its ends are compared.
  for (const auto& op : page.ops) {
    if (op.kind == TDrawOp::Clip) clip = &op;
    if (op.kind == TDrawOp::Line) lowest_line = std::max({lowest_line, op.y, op.y2});
    if (op.kind == TDrawOp::Text) lowest_text = std::max(lowest_text, op.y);
  }
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(lowest_line, 425);
  // Strictly greater, because the bottom edge of a clip rectangle is not part of it: a line at y =
  // 425 needs a bottom of at least 426.
  EXPECT_GT(clip->y2, lowest_line);
  // A name's text fits the 14 units above its line.
  EXPECT_GE(clip->y2, lowest_text + 14);
  EXPECT_LE(clip->x2, 640);
}

// The previews show the pages the print commands print: the bracket on one
// landscape page, the standings on portrait pages after a scoring run.
TEST(PrintPreview, ShowsThePagesPrintWould) {
  StandingsPool p;
  // 60 entries at 50 lines a page give the two standings pages expected below.
  write_scored_pool(p.pool, 60);
  p.window->CmFilePreview();
  p.window->CmScorePreview();
  p.window->CmScorePrint();
  const auto& jobs = p.pool.ui.printJobs;
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_TRUE(jobs[0].preview);
  EXPECT_EQ(jobs[0].title, "Print Team Picks");
  EXPECT_EQ(jobs[0].orientation, TPageOrientation::Landscape);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_TRUE(jobs[1].preview);
  EXPECT_EQ(jobs[1].title, "Print Results");
  EXPECT_EQ(jobs[1].orientation, TPageOrientation::Portrait);
  EXPECT_FALSE(jobs[2].preview);
  ASSERT_EQ(jobs[1].pages.size(), 2u);
  ASSERT_EQ(jobs[2].pages.size(), 2u);
  // The preview and the printout are compared by the text and order of what they draw, not by
  // position. The sizes are asserted first so that the index stays within both lists.
  for (std::size_t page = 0; page < 2; ++page) {
    const auto shown = jobs[1].pages[page].Texts();
    const auto printed = jobs[2].pages[page].Texts();
    ASSERT_EQ(shown.size(), printed.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].text, printed[i].text);
  }
  // No PrintFlags object is used in this test, so the commands themselves have to leave both
  // globals at 0.
  EXPECT_EQ(in_print_mode, 0);
  EXPECT_EQ(print_results_flag, 0);
}

TEST(FilePrint, WithoutAPrinterNothingHappens) {
  StandingsPool p;
  PrintFlags flags(0);
  delete p.window->Printer;
  // The pointer is cleared as well as deleted, since CmFilePrint has to be able to tell that there
  // is no printer.
  p.window->Printer = nullptr;
  p.window->CmFilePrint();
  EXPECT_TRUE(p.pool.ui.printJobs.empty());
  EXPECT_EQ(in_print_mode, 0);
}

TEST(FilePrint, StandingsPagesTitledPrintResults) {
  const struct {
    int entries;
    std::vector<std::size_t> lines;  // contestant lines per page
  } cases[] = {{50, {50}}, {51, {50, 1}}, {120, {50, 50, 20}}, {0, {}}};
  for (const auto& c : cases) {
    StandingsPool p;
    PrintFlags flags(1);
    p.pool.write("SCORE.TXT", score_file_of_totals(std::vector<int>(c.entries, 60)));
    // No scoring run sets the count here, so it is worked out by rounding up: 50 entries give 99 /
    // 50 = 1 page, 51 give 100 / 50 = 2, and 0 give 49 / 50 = 0.
    NoOfPages = static_cast<std::int16_t>((c.entries + 49) / 50);
    {
      // Lives just as long as the print command, so each case reads its own SCORE.TXT.
      TStandingsJob job;
      p.window->CmFilePrint();
    }
    ASSERT_EQ(p.pool.ui.printJobs.size(), 1u);
    const auto& job = p.pool.ui.printJobs[0];
    EXPECT_EQ(job.title, "Print Results");
    ASSERT_EQ(job.pages.size(), c.lines.size()) << c.entries;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const auto texts = job.pages[i].Texts();
      // One text for the header and one for each contestant. With row n at y = 14 * n, the single
      // contestant on page 2 of 51 entries stands at 28.
      ASSERT_EQ(texts.size(), c.lines[i] + 1) << c.entries << " page " << i + 1;
      EXPECT_EQ(texts[0].text, kStandingsHeader);
      EXPECT_EQ(texts.back().y, 14 * static_cast<int>(c.lines[i] + 1));
    }
  }
}

// A print dialog offers a file in the pool folder named for what it holds
// and the day, not one in the home folder.
TEST(FilePrint, OffersAFileInThePoolFolderNamedForWhatItHolds) {
  char date[16];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  // The results flag decides before the file name does: with it set, ENTRY003.QVR plays no part in
  // the name offered. Otherwise the entry's name is used without its extension, and the result key
  // has a name of its own.
  const struct {
    int results;
    const char* file;
    std::string offered;
  } cases[] = {
      {1, "ENTRY003.QVR", std::string("standings-") + date + ".pdf"},
      {0, "ENTRY003.QVR", std::string("entry-ENTRY003-") + date + ".pdf"},
      {0, "RESULT.QVR", std::string("result-key-") + date + ".pdf"},
      {0, "", std::string("entry-") + date + ".pdf"},
  };
  for (const auto& c : cases) {
    StandingsPool p;
    PrintFlags flags(c.results);
    std::snprintf(p.window->last_file_name, sizeof p.window->last_file_name, "%s", c.file);
    p.window->CmFilePrint();
    ASSERT_EQ(p.pool.ui.printJobs.size(), 1u);
    EXPECT_EQ(p.pool.ui.printJobs[0].suggestedFile, p.pool.path(c.offered)) << c.file;
  }
}

}  // namespace
