// Scoring/Print Score: a scoring run, then the standings printed page by page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "print/print_state.h"
#include "scoring/standings_page.h"
#include "scoring/standings_ranking.h"
#include "support/main_window.h"
#include "support/standings_fixture.h"

namespace {

// The texts in the rows of the header and the contestant lines.
std::vector<TDrawOp> standings_rows(const TRecordingDC& page) {
  std::vector<TDrawOp> out;
  for (const TDrawOp& t : page.Texts())
    if (t.y >= kStandingsRowHeight && t.y <= kStandingsRowHeight * (kLinesPerPage + 1))
      out.push_back(t);
  return out;
}

TEST(ScorePrint, ScoresThenPrintsTheStandingsAndShowsTheBracketAgain) {
  StandingsPool p;
  write_scored_pool(p.pool, 120);
  p.window->CmScorePrint();
  EXPECT_EQ(print_results_flag, 0);
  EXPECT_EQ(in_print_mode, 0);
  ASSERT_EQ(p.pool.ui.printJobs.size(), 1u);
  const auto& job = p.pool.ui.printJobs[0];
  EXPECT_EQ(job.title, "Print Results");
  ASSERT_EQ(job.pages.size(), 3u);
  // The window's page (the header and the contestant lines), then the title,
  // the legend and the page number around it.
  EXPECT_EQ(standings_rows(job.pages[0]).size(), 51u);
  EXPECT_EQ(standings_rows(job.pages[2]).size(), 21u);
  // Totals 32 lead: entries 32, 65 and 98, sharing place 1; then 31 at place 4.
  const auto first = job.pages[0].Texts();
  EXPECT_EQ(first[1].text.substr(0, 19), "  1 LAST32, FIRST  ");
  EXPECT_EQ(first[2].text.substr(0, 19), "  1 LAST65, FIRST  ");
  EXPECT_EQ(first[3].text.substr(0, 19), "  1 LAST98, FIRST  ");
  EXPECT_EQ(first[4].text.substr(0, 19), "  4 LAST31, FIRST  ");
  EXPECT_GT(p.pool.ui.invalidations, 0);
  EXPECT_EQ(std::string(p.window->first_name), "*** RESULT KEY ***");
}

TEST(ScorePrint, NothingIsPrintedWhenTheRunStopsEarly) {
  StandingsPool p;
  write_scored_pool(p.pool, 3);
  std::remove("RESULT.QVR");
  p.window->CmScorePrint();
  EXPECT_TRUE(p.pool.ui.printJobs.empty());
  EXPECT_EQ(print_results_flag, 0);
}

}  // namespace
