/*
 * Writes the team names before the window is built, because construction reads them, then clears
 * pool.ui so tests start fresh.
 */
#include "ui/window_fixture.h"

WindowTest::WindowTest() {
  pool.write("SETUP.QVS", standard_setup());
  window_ = std::make_unique<TMyWindow>();
  pool.ui.Clear();
}

Picks picks_of(const TMyWindow& w) {
  Picks p{};
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < kSlots; ++j) p[r][j] = w.team_picks[r][j];
  return p;
}

Picks no_picks() {
  Picks p{};
  for (auto& round : p) round.fill(-1);
  return p;
}
