// The standings page drawn from a "SCORE.TXT" that is not what a run wrote: a
// pipe or a directory draws nothing and never blocks; garbage draws at most a
// page of lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "framework/headless/recording_dc.h"
#include "print/print_state.h"
#include "reliability/hostile_pool.h"

namespace {

using StandingsFile = HostilePool;

TEST_F(StandingsFile, PipeOrDirectoryDrawsNothing) {
  write_pool_files();
  w = std::make_unique<TMyWindow>();
  for (bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "pipe" : "directory");
    std::remove(pool.path("SCORE.TXT").c_str());
    ASSERT_EQ(pipe ? mkfifo(pool.path("SCORE.TXT").c_str(), 0644)
                   : mkdir(pool.path("SCORE.TXT").c_str(), 0755),
              0);
    current_print_page_no = 1;
    TRecordingDC dc;
    TRect rect(0, 0, 640, 422);
    w->rsltPaint(dc, 0, rect);
    EXPECT_TRUE(dc.Texts().empty());
    EXPECT_TRUE(pool.ui.messages.empty());
  }
}

TEST_F(StandingsFile, GarbageDrawsAtMostAPage) {
  write_pool_files();
  std::mt19937 rng(11);
  std::string garbage(100 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(rng() % 5 == 0 ? '\n' : rng());
  pool.write("SCORE.TXT", garbage);
  w = std::make_unique<TMyWindow>();
  for (int page : {-1, 0, 1, 2, 40}) {
    SCOPED_TRACE(page);
    current_print_page_no = static_cast<std::int16_t>(page);
    TRecordingDC dc;
    TRect rect(0, 0, 640, 422);
    w->rsltPaint(dc, 0, rect);
    EXPECT_LE(dc.Texts().size(), 51u);
  }
}

}  // namespace

namespace {

// Lines too short to hold a name (found by the sanitizer build on garbage):
// an empty name cell was copied from no memory at all.
TEST_F(StandingsFile, RegressionShortLineHasEmptyNameCells) {
  write_pool_files();
  pool.write("SCORE.TXT", "   \nAB\n");
  w = std::make_unique<TMyWindow>();
  current_print_page_no = 1;
  TRecordingDC dc;
  TRect rect(0, 0, 640, 422);
  w->rsltPaint(dc, 0, rect);
  const auto texts = dc.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text.substr(4, 21), ", " + std::string(19, ' '));
  EXPECT_EQ(texts[2].text.substr(4, 21), "AB, " + std::string(17, ' '));
}

}  // namespace
