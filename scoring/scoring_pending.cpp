// Placeholders until the scoring run is written.
#include "ui/my_window.h"

void TMyWindow::get_list() {}
void TMyWindow::get_list(const int16[][kSlots]) {}
int TMyWindow::compute_results(const char*, const int16[][kSlots], std::FILE*) { return 0; }
void TMyWindow::compute_perm_outcomes(const int16[][kSlots]) {}
void TMyWindow::CmScoreBegin() {}
