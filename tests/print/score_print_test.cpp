// Scoring/Print Score: a scoring run, then the standings printed page by page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "print/standings_fixture.h"
#include "scoring/standings.h"
#include "ui/print_flags.h"

namespace {

// A result key with round 1 decided, every game won by its first team, and
// entries of which entry i picks the first team of the first i % 33 games.
void write_pool(TestPool& pool, int entries) {
  short picks[6][32];
  for (auto& round : picks)
    for (auto& pick : round) pick = -1;
  for (int j = 0; j < 32; ++j) picks[0][j] = static_cast<short>(2 * j);
  pool.write("RESULT.QVR",
             entry_text("QUORVANE DATA FILE RESULT.QVR", "", "*** RESULT KEY ***", picks));
  for (int i = 0; i < entries; ++i) {
    for (int j = 0; j < 32; ++j) picks[0][j] = j < i % 33 ? static_cast<short>(2 * j) : -1;
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    pool.write(name, entry_text(std::string("QUORVANE DATA FILE ") + name,
                                "LAST" + std::to_string(i), "FIRST", picks));
  }
}

TEST(ScorePrint, ScoresThenPrintsTheStandingsAndShowsTheBracketAgain) {
  StandingsPool p;
  write_pool(p.pool, 120);
  p.window->CmScorePrint();
  EXPECT_EQ(print_results_flag, 0);
  EXPECT_EQ(in_print_mode, 0);
  ASSERT_EQ(p.pool.ui.printJobs.size(), 1u);
  const auto& job = p.pool.ui.printJobs[0];
  EXPECT_EQ(job.title, "Print Results");
  ASSERT_EQ(job.pages.size(), 3u);
  EXPECT_EQ(job.pages[0].Texts().size(), 51u);
  EXPECT_EQ(job.pages[2].Texts().size(), 21u);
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
  write_pool(p.pool, 3);
  std::remove("RESULT.QVR");
  p.window->CmScorePrint();
  EXPECT_TRUE(p.pool.ui.printJobs.empty());
  EXPECT_EQ(print_results_flag, 0);
}

}  // namespace
