// Every fault point of the files a scoring run writes: "FILES.LST",
// "SCORE.TXT", "POC_TMP.TXT", "NME_FLS.LST" and "OUTCOMES.TXT". The pool has
// the final still open, so the possible outcomes are played out and every one
// of the five files is written. For each file the first, a middle and the last
// open and write fail, and the flush and the close, with ENOSPC and with EIO.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <memory>
#include <set>

#include "framework/message_box.h"
#include "reliability/fault_points.h"
#include "reliability/pool_snapshot.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"

namespace {

// Every game won by the first team of its range, the final left open.
void key_picks(TPicks& p) {
  first_team_key(p, 6);
  p[5][0] = -1;
}

// A full bracket: the first team of every game, except that champion goes all
// the way (it must be a first-round winner on that path).
void entry_picks(TPicks& p, short champion, bool second_team_everywhere) {
  first_team_bracket(p);
  if (second_team_everywhere) {
    // Second-team picks after round 1 must still follow the feeders.
    for (int j = 0; j < 32; ++j) ++p[0][j];
    for (int r = 1, n = 16; r < 6; ++r, n /= 2)
      for (int j = 0; j < n; ++j) p[r][j] = p[r - 1][2 * j];
  }
  carry(p, champion, 5);
}

const char* const kRunFiles[] = {"FILES.LST", "SCORE.TXT", "POC_TMP.TXT", "NME_FLS.LST",
                                 "OUTCOMES.TXT"};

// The document's message when a file of the run cannot be opened.
std::pair<std::string, unsigned> open_failure_message(const std::string& file, int nth) {
  (void)nth;
  if (file == "FILES.LST" || file == "NME_FLS.LST")
    return {"Could not open the file name list file", MB_OK | MB_ICONQUESTION};
  if (file == "SCORE.TXT")
    return {"Could not open the result's output file", MB_OK | MB_ICONEXCLAMATION};
  if (file == "POC_TMP.TXT")
    return {"Could not open the possible outcome temporary results file",
            MB_OK | MB_ICONEXCLAMATION};
  return {"Could not open the possible outcome output file", MB_OK | MB_ICONEXCLAMATION};
}

class ScoringFaultWalk : public ::testing::Test {
 protected:
  ScoringFaultWalk() {
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    key_picks(p);
    write_key(pool, p);
    entry_picks(p, 0, false);
    write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
    entry_picks(p, 32, false);
    write_entry(pool, "ENTRY001.QVR", "BAKER", "BOB", p);
    entry_picks(p, 1, true);
    write_entry(pool, "ENTRY002.QVR", "CLARK", "CY", p);
    w = std::make_unique<TMyWindow>();
    inputs = folder_content(pool);
  }

  // Runs Scoring/Begin; true when it ran to its end, false when the program ended.
  bool run() {
    pool.ui.Clear();
    try {
      w->CmScoreBegin();
    } catch (const ProgramEnded& e) {
      ended_status = e.status;
      return false;
    }
    return true;
  }

  // No input file changed, and nothing but the run's own files was added.
  void expect_inputs_kept() {
    const auto now = folder_content(pool);
    for (const auto& [name, content] : inputs) {
      ASSERT_TRUE(now.count(name)) << name;
      EXPECT_EQ(now.at(name), content) << name;
    }
    const std::set<std::string> run_files(std::begin(kRunFiles), std::end(kRunFiles));
    for (const auto& [name, content] : now) {
      if (!inputs.count(name)) {
        EXPECT_TRUE(run_files.count(name)) << "left behind: " << name;
      }
    }
  }

  std::vector<TFaultPoint> all_points() {
    std::vector<TFaultPoint> points;
    TStepCounter counter;
    EXPECT_TRUE(run());
    EXPECT_EQ(w->scoring_done, 1);
    for (const char* file : kRunFiles) {
      EXPECT_GE(counter.Count(file, TWriteStep::Write), 1) << file;
      std::cout << "[ clean run    ] " << file << ": " << counter.Count(file, TWriteStep::Open)
                << " opens, " << counter.Count(file, TWriteStep::Write) << " writes\n";
      for (int err : {ENOSPC, EIO}) {
        for (TWriteStep step : {TWriteStep::Open, TWriteStep::Write, TWriteStep::Flush,
                                TWriteStep::Close, TWriteStep::Rename}) {
          const int count = counter.Count(file, step);
          const std::vector<int> nths = step == TWriteStep::Open || step == TWriteStep::Write
                                            ? first_middle_last(count)
                                            : std::vector<int>{1};
          for (int nth : nths) points.push_back({file, step, nth, err});
        }
      }
    }
    return points;
  }

  TestPool pool;
  std::unique_ptr<TMyWindow> w;
  std::map<std::string, std::string> inputs;
  int ended_status = -1;
};

// What holds at every point today: no crash, no hang, no input file touched,
// nothing left behind, and an open that fails gives the document's message and
// ends the program.
TEST_F(ScoringFaultWalk, EveryPointKeepsTheInputsAndOpenFailuresStopTheRun) {
  const std::vector<TFaultPoint> points = all_points();
  int unreported = 0;
  for (const TFaultPoint& point : points) {
    SCOPED_TRACE(point.Describe());
    bool completed = false;
    bool fired = false;
    {
      TFaultInjector inject(point);
      completed = run();
      fired = inject.fired();
    }
    ASSERT_TRUE(fired);
    expect_inputs_kept();
    if (point.step == TWriteStep::Open) {
      ASSERT_FALSE(completed);
      EXPECT_EQ(ended_status, 0);
      EXPECT_EQ(w->scoring_done, 0);
      ASSERT_FALSE(pool.ui.messages.empty());
      const auto [text, icon] = open_failure_message(point.file, point.nth);
      EXPECT_EQ(pool.ui.messages.back().text, text);
      EXPECT_EQ(pool.ui.messages.back().caption, "File Error");
      EXPECT_EQ(pool.ui.messages.back().type, icon);
    } else if (completed && w->scoring_done == 1) {
      ++unreported;
    }
  }
  RecordProperty("fault_points", static_cast<int>(points.size()));
  RecordProperty("unreported_write_faults", unreported);
  EXPECT_EQ(unreported, 0);
  std::cout << "[ fault points ] scoring run: " << points.size() << " walked, " << unreported
            << " write faults the run does not report\n";
}

// A write, flush or close that fails must not end as a completed run: the
// standings, lists or report on disk are then incomplete. As for the open
// failures, a "File Error" message names the file and the run stops.
TEST_F(ScoringFaultWalk, WriteFailuresAreReportedAsFileErrors) {
  for (const TFaultPoint& point : all_points()) {
    if (point.step == TWriteStep::Open) continue;
    SCOPED_TRACE(point.Describe());
    bool completed = false;
    {
      TFaultInjector inject(point);
      completed = run();
    }
    EXPECT_FALSE(completed);
    EXPECT_EQ(w->scoring_done, 0);
    // The run stops at the failure: its message, naming the file, is the
    // last one (the outcome report's box may come before it, when the
    // report itself was written in full).
    ASSERT_FALSE(pool.ui.messages.empty());
    const TMessageRecord& last = pool.ui.messages.back();
    EXPECT_EQ(last.caption, "File Error");
    EXPECT_EQ(last.text, "Could not write the output file >>" + point.file + "<<");
    EXPECT_EQ(last.type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(ended_status, 0);
  }
}

// A run that stops at a fault leaves every file it writes as the earlier run
// left it, whole: a reader never finds a list, the standings or the report
// cut short, and no file written half way is left behind.
TEST_F(ScoringFaultWalk, EveryFaultLeavesTheEarlierFilesWhole) {
  const auto points = all_points();  // after a complete run
  std::map<std::string, std::string> earlier;
  for (const char* file : kRunFiles) earlier[file] = pool.read(file);
  // A changed entry changes what every file of the run would hold.
  TPicks p;
  entry_picks(p, 1, false);
  write_entry(pool, "ENTRY001.QVR", "BAKER", "BOB", p);
  for (const TFaultPoint& point : points) {
    SCOPED_TRACE(point.Describe());
    for (const auto& [name, content] : earlier) pool.write(name, content);
    bool fired = false;
    {
      TFaultInjector inject(point);
      const bool completed = run();
      fired = inject.fired();
      if (fired) {
        EXPECT_FALSE(completed);
      }
    }
    // A list shorter than before has fewer writes to fail.
    if (fired) {
      EXPECT_EQ(pool.read(point.file), earlier[point.file]);
    }
    for (const auto& name : pool.files()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }
}

// One of those points in full: the last write of the run's own list of
// entries fails (disk full). Scoring on would leave SCORE.TXT short of a
// contestant with no word of it.
TEST_F(ScoringFaultWalk, LostListWriteIsReported) {
  int writes = 0;
  {
    TStepCounter counter;
    ASSERT_TRUE(run());
    writes = counter.Count("FILES.LST", TWriteStep::Write);
  }
  {
    TFaultInjector inject({"FILES.LST", TWriteStep::Write, writes, ENOSPC});
    run();
    ASSERT_TRUE(inject.fired());
  }
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages.back().text, "Could not write the output file >>FILES.LST<<");
  EXPECT_EQ(w->scoring_done, 0);
}

}  // namespace
