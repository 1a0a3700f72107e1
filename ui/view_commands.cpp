// The View menu: the standings panel, the marks against the key, and the log
// of the notes that confirmed success.
#include "framework/message_service.h"
#include "ui/command_ids.h"
#include "ui/my_window.h"
#include "ui/standings_panel.h"

void TMyWindow::CmViewStandings() {
  TListPanel& panel = standings_panel_->Panel();
  panel.Show(!panel.IsShown());
}

void TMyWindow::CmViewMarks() {
  show_marks = !show_marks;
  Invalidate(true);
}

void TMyWindow::CmViewMessageLog() {
  Messages().ShowMessageLog(this);
}

bool TMyWindow::IsCommandChecked(int id) const {
  switch (id) {
    case CM_VIEWSTANDINGS:
      return standings_panel_->Panel().IsShown();
    case CM_VIEWMARKS:
      return show_marks;
    case CM_VIEWWHATIF:
      return what_if();
    default:
      return false;
  }
}
