// Printed pages as plain text.
#include "print/text_print.h"

#include <gtest/gtest.h>

#include <string>

#include "print/print_state.h"
#include "print/text_page_dc.h"
#include "print/window_printout.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_page.h"
#include "scoring/standings_ranking.h"
#include "support/main_window.h"
#include "support/standings_fixture.h"

namespace {

TEST(TextPageDC, LinesTopToBottomAndOnlyInsideTheClip) {
  TTextPageDC dc;
  dc.IntersectClipRect(TRect(0, 0, 640, 840));
  dc.TextOut(10, 28, "second", 6);
  dc.TextOut(10, 14, "first", 5);
  dc.TextOut(300, 28, "right of second", 15);
  // The bottom edge is outside the clip: y 840 is already too low for a rectangle ending at 840.
  dc.TextOut(10, 840, "below the clip", 14);
  dc.TextOut(10, 42, "cut at three", 3);
  // Lines go by height, so y 14 comes before y 28 although it was drawn later, and two texts at
  // one height get a line each.
  EXPECT_EQ(dc.PageText(), "first\nsecond\nright of second\ncut\n");
  // Form feeds stand between pages: three pages give two, and the empty last page leaves one at
  // the end.
  EXPECT_EQ(join_text_pages({"a\n", "b\n", ""}), "a\n\fb\n\f");
}

TEST(TextPrint, StandingsPagesAsTextWithFormFeeds) {
  StandingsPool p;
  print_results_flag = 1;
  // One total of 100 leads and the other 119 tie, so NAME100, at the top of the third page, still
  // has rank 2.
  std::vector<int> totals(120, 90);
  totals[0] = 100;
  p.pool.write("SCORE.TXT", score_file_of_totals(totals));
  NoOfPages = 3;
  TWindowPrintout printout("Print Results", p.window);
  int pages = 0;
  std::string text;
  {
    TStandingsJob job;
    text = print_to_text(printout, &pages);
  }
  // Cleared before the ASSERT below, which on failure would leave the test with the global still
  // set.
  print_results_flag = 0;
  EXPECT_EQ(pages, 3);
  std::vector<std::string> page_texts;
  std::size_t start = 0, ff;
  while ((ff = text.find('\f', start)) != std::string::npos) {
    page_texts.push_back(text.substr(start, ff - start));
    start = ff + 1;
  }
  page_texts.push_back(text.substr(start));
  ASSERT_EQ(page_texts.size(), 3u);
  const std::string header = std::string(kStandingsHeader) + "\n";
  EXPECT_EQ(page_texts[0].substr(0, header.size()), header);
  EXPECT_EQ(page_texts[0].substr(header.size(), 20), "  1 NAME000, X      ");
  // The header and 50 contestants; the third page has the header and the 20 left of 120.
  EXPECT_EQ(std::count(page_texts[0].begin(), page_texts[0].end(), '\n'), 51);
  EXPECT_EQ(std::count(page_texts[2].begin(), page_texts[2].end(), '\n'), 21);
  EXPECT_EQ(page_texts[2].substr(header.size(), 20), "  2 NAME100, X      ");
  // Every contestant line is drawn whole, 78 characters.
  EXPECT_EQ(page_texts[1].find('\n', header.size()) - header.size(), 78u);
}

}  // namespace
