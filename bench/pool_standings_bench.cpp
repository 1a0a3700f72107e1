// The standings panel's refresh on generated pools late in the tournament:
// every entry file read and scored, and every outcome of the seven open games
// played out to tell who can still win; with Qt, also the docked table that
// shows the rows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/pool_generator.h"
#include "core/entry_file.h"
#include "framework/headless/scripted_platform.h"
#include "scoring/pool_standings.h"
#include "ui/my_window.h"
#include "ui/standings_panel.h"
#if QV_WITH_QT
#include <QApplication>

#include "framework/qt/qt_list_dock.h"
#include "framework/qt/qt_offscreen_app.h"
#endif

namespace {

class TStandingsPool {
 public:
  // A generated pool whose games from round index open_from on are open
  // (3: the seven games of the last three rounds).
  explicit TStandingsPool(int entries, int open_from = 3) {
    char tmpl[] = "/tmp/qvstandings-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir_ = tmpl;
    TPoolShape shape;
    shape.entries = entries;
    if (!write_generated_pool(dir_, shape)) std::abort();
    if (open_from < 3) {
      const std::string key = dir_ + "/RESULT.QVR";
      TEntry entry;
      if (read_entry_file(key.c_str(), entry) != TEntryReadError::None) std::abort();
      for (int r = open_from; r < kRounds; ++r)
        for (int j = 0; j < kSlots; ++j) entry.picks[r][j] = -1;
      std::ofstream(key) << format_entry("RESULT.QVR", entry);
    }
  }
  ~TStandingsPool() { std::filesystem::remove_all(dir_); }
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

void BM_PoolStandings(benchmark::State& state) {
  const TStandingsPool pool(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    const TPoolStandings s = read_pool_standings(pool.Dir());
    benchmark::DoNotOptimize(s.entries.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Entries, and the first round with open games: 7, 15, 31 (sampled) and 63
// (sampled) games open.
BENCHMARK(BM_PoolStandings)
    ->Args({60, 3})
    ->Args({1000, 3})
    ->Args({1000, 2})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond);

#if QV_WITH_QT
// What a save or a change of the folder costs the window: the panel read
// again and its table shown anew, columns sized to their contents.
void BM_StandingsDockRefresh(benchmark::State& state) {
  const TStandingsPool pool(static_cast<int>(state.range(0)));
  TQtOffscreenApp app;
  TScriptedPlatform ui;
  SetPlatform(&ui);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(pool.Dir());
  {
    TMyWindow window;
    TQtListDock dock(window.StandingsPanel().Panel(), nullptr);
    dock.resize(420, 700);
    dock.show();
    for (auto _ : state) {
      window.refresh_standings();
      QApplication::processEvents();
    }
  }
  std::filesystem::current_path(old);
  SetPlatform(nullptr);
}
BENCHMARK(BM_StandingsDockRefresh)->Arg(1000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
