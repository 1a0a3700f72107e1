/*
 * Builds a window inside a fresh pool and collects the texts one standings page draws.
 */
#include "support/standings_fixture.h"

#include <cstdio>

#include "framework/headless/recording_dc.h"
#include "print/print_state.h"
#include "scoring/scoring_globals.h"
#include "support/main_window.h"

StandingsPool::StandingsPool() {
  pool.write("SETUP.QVS", standard_setup());
  window = new TMyWindow;
  pool.ui.Clear();
  max_score = 0;
  for (auto& w : winner_list) w = 1;
}

StandingsPool::~StandingsPool() {
  // Deleted in the body, before the member pool goes, so the window's destructor still has the
  // folder and the scripted platform.
  delete window;
}

std::vector<std::string> standings_page(TMyWindow& w, int page_no) {
  current_print_page_no = static_cast<std::int16_t>(page_no);
  TRecordingDC dc;
  TRect rect;
  w.rsltPaint(dc, 0, rect);
  std::vector<std::string> out;
  for (const auto& op : dc.Texts()) out.push_back(op.text);
  return out;
}
