// Placeholders until the standings page is written.
#include "ui/my_window.h"

void TMyWindow::rsltPaint(TDC&, int, TRect&) {}
void TMyWindow::sprintf_team_name(char* out_str, int) { out_str[0] = '\0'; }
