// Scoring/Begin: the whole scoring run, from the result key to "SCORE.TXT".
#include <cmath>
#include <cstring>

#include "core/file_names.h"
#include "scoring/messages.h"
#include "scoring/outcomes.h"
#include "scoring/run_cache.h"
#include "scoring/scoring_globals.h"
#include "scoring/work_files.h"
#include "ui/framework/message_box.h"
#include "ui/framework/platform.h"
#include "ui/my_window.h"

void TMyWindow::CmScoreBegin() {
  scoring_done = 0;
  if (!CanClose()) return;
  TBusyCursor busy;          // the run blocks the window until it ends
  TRunCacheScope run_cache;  // each entry file is read once per run

  char r_s[kNameSize];
  if (!OpenFile(r_s, ALG_RESULT_KEY, ALG_QUIET)) {
    MessageBox(kMsgResultsOpen, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // From here on the pool state holds the entries in turn; this copy is the key.
  int16 rslt_key[kRounds][kSlots];
  std::memcpy(rslt_key, team_picks, sizeof rslt_key);

  if (perm_outcomes_ready(rslt_key)) {
    compute_perm_outcomes(rslt_key);
  } else {
    for (auto& w : winner_list) w = 1;
  }

  TOutputFile out_fh(score_file);
  if (!out_fh) fatal_file_stop(*this, kMsgResultsOutputOpen, MB_ICONEXCLAMATION);
  get_list();
  const int cntr = compute_results(all_file_list, rslt_key, out_fh.get());
  out_fh.finish(*this);
  scoring_done = 1;

  // The result key back on screen.
  OpenFile(r_s, ALG_RESULT_KEY, ALG_QUIET);
  const double pages = cntr / 50.0;
  NoOfPages = static_cast<int16>(std::ceil(pages));
}
