// quorvane-batch score: Scoring/Begin on the pool in the current directory.
#include <cstdio>

#include "app/batch_commands.h"
#include "core/file_names.h"
#include "scoring/scoring_globals.h"
#include "ui/command_ids.h"
#include "ui/my_window.h"

namespace {

// Runs the window's own scoring command without showing a dialog of its own, then reports the best
// total and the page count that the run left in globals.
int run_score(TBatchSession& session, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fputs("quorvane-batch: score takes no arguments\n", stderr);
    return kBatchUsage;
  }
  TMyWindow window;
  window.HandleCommand(CM_SCOREBEGIN);
  // HandleCommand's outcome is read from this flag; the totals printed below are used only after
  // it is 1.
  if (window.scoring_done != 1) {
    std::fputs("quorvane-batch: scoring did not complete\n", stderr);
    return kBatchFailed;
  }
  std::printf("Standings written to %s: best total %d, %d page(s) of standings\n", score_file,
              max_score, NoOfPages);
  // Scoring completed, but the session still decides the status, as it notes messages with an
  // error caption.
  return session.status(true);
}

const TBatchCommandRegistration kScore{
    "score",
    "score                  Scoring/Begin: writes FILES.LST and SCORE.TXT (and "
    "OUTCOMES.TXT when at most seven games of the last three rounds are open)",
    &run_score};

}  // namespace
