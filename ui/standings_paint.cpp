// The standings page the window paints while the standings are printed.
#include "print/standings_paint.h"

#include "core/file_names.h"
#include "core/pool_settings.h"
#include "print/print_state.h"
#include "scoring/scoring_globals.h"
#include "ui/my_window.h"

void TMyWindow::sprintf_team_name(char* out_str, int tm_inx) {
  team_cell(team, tm_inx, out_str);
}

void TMyWindow::rsltPaint(TDC& dc, int, TRect&) {
  // During a print job every page is drawn from one reading of the file.
  TStandingsRanking own;
  const TStandingsRanking* ranking = TStandingsJob::Current(score_file);
  if (!ranking) {
    own.Load(score_file);
    ranking = &own;
  }
  if (!ranking->Loaded()) return;  // no standings: the page stays empty
  TStandingsMarks marks{team, max_score, winner_list};
  marks.team_chars = printed_team_chars;
  const TPoolSettingsRead settings = read_pool_settings(pool_dir());
  if (settings.ok() && !default_rules(settings.settings.rules))
    marks.rules_line = describe_rules(settings.settings.rules);
  paint_standings_page(dc, *ranking, current_print_page_no, marks);
}
