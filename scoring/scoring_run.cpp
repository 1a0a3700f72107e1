// The scoring run of Scoring/Begin, from the loaded key to "SCORE.TXT".
#include "scoring/scoring_run.h"

#include "core/file_names.h"
#include "scoring/messages.h"
#include "scoring/outcomes.h"
#include "sys/file_output.h"

TRunStatus run_scoring(TScoringRun& run, const int16 rslt_key[][kSlots], int* count) {
  // score_list checks the rules as well, but here they stop the run before winner_list changes or
  // the score file is opened.
  if (TRunStatus st = check_run_rules(run); st.stopped) return st;
  if (perm_outcomes_ready(rslt_key)) {
    if (TRunStatus st = compute_outcomes(run, rslt_key); st.stopped) return st;
  } else {
    for (auto& w : run.winner_list) w = 1;
  }

  TOutputFile out(run.run_file(score_file).c_str());
  if (!out)
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgResultsOutputOpen));
  // The list must be made before score_list, which takes its lines by the list's name; count is
  // set only there, so an earlier stop leaves it alone.
  if (TRunStatus st = make_entry_list(run); st.stopped) return st;
  if (TRunStatus st = score_list(run, all_file_list, rslt_key, &out, nullptr, count); st.stopped)
    return st;
  return finish_output(out);
}
