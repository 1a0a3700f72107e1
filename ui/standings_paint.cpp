// The standings page the window paints while the standings are printed.
#include "print/standings_paint.h"

#include "core/entry_lock.h"
#include "core/file_names.h"
#include "core/pool_settings.h"
#include "print/print_state.h"
#include "scoring/printed_ties.h"
#include "scoring/scoring_globals.h"
#include "ui/my_window.h"

void TMyWindow::sprintf_team_name(char* out_str, int tm_inx) {
  team_cell(team, tm_inx, out_str);
}

void TMyWindow::rsltPaint(TDC& dc, int, TRect&) {
  // During a print job every page is drawn from one reading of the file.
  const TPoolSettingsRead settings = read_pool_settings(pool_dir());
  // Tied totals placed by the tie-breaker where it counts.
  const auto ties = [&] {
    return settings.ok()
               ? printed_tie_ranks(pool_dir(), settings.settings.rules, hypothetical_key_file)
               : TTieRanks{};
  };
  // The file's layout: the one the rules' figures need (the run that wrote
  // it ran under them: the standings are printed after a run).
  const TStandingsLayout layout =
      settings.ok() ? standings_layout(settings.settings.rules) : TStandingsLayout{};
  TStandingsRanking own;
  const std::string file = standings_file();
  const TStandingsRanking* ranking = TStandingsJob::Current(file.c_str(), ties, layout);
  if (!ranking) {
    own.Load(file.c_str(), ties(), layout);
    ranking = &own;
  }
  if (!ranking->Loaded()) return;  // no standings: the page stays empty
  TStandingsMarks marks{team, max_score, winner_list};
  marks.layout = layout;
  marks.team_chars = printed_team_chars;
  if (settings.ok() && !default_rules(settings.settings.rules))
    marks.rules_line = describe_rules(settings.settings.rules);
  const auto lock_line = [this] {
    const TLockCheck lock = check_entry_lock(pool_dir());
    return lock.status == TLockRead::Damaged ? lock.error : lock_check_summary(lock);
  };
  const std::string* job_line = TStandingsJob::LockLine(lock_line);
  marks.lock_line = job_line ? *job_line : lock_line();
  paint_standings_page(dc, *ranking, current_print_page_no, marks);
}
