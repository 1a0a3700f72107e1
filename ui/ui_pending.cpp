// Placeholders until bracket painting and pick editing are written.
#include "ui/my_window.h"

void TMyWindow::Paint(TDC&, bool, TRect&) {}
void TMyWindow::write_team_name(TDC&, int, int, int) {}
void TMyWindow::EvLButtonDown(unsigned, TPoint&) {}
void TMyWindow::EvRButtonDown(unsigned, TPoint&) {}
int TMyWindow::test_mouse_hit(TPoint&, int) { return 0; }
void TMyWindow::make_team_correction(int, int, int) {}
void TMyWindow::edit_contestant_names() {}
