// Placeholders until printing is written.
#include "ui/my_window.h"

void TMyWindow::CmFilePrint() {}
void TMyWindow::CmScorePrint() {}
