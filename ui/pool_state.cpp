// The pick rules applied to the bracket shown.
#include "core/pick_rules.h"
#include "ui/my_window.h"

void TMyWindow::clear_team_picks() {
  clear_picks(team_picks);
  tie_break = kNoTieBreak;
}

void TMyWindow::QC_team_picks() {
  check_picks(team_picks);
}
