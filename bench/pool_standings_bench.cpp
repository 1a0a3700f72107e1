// The standings panel's refresh on generated pools late in the tournament:
// every entry file read and scored, and every outcome of the seven open games
// played out to tell who can still win; with Qt, also the docked table that
// shows the rows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/pool_generator.h"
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
  explicit TStandingsPool(int entries) {
    char tmpl[] = "/tmp/qvstandings-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir_ = tmpl;
    TPoolShape shape;
    shape.entries = entries;
    if (!write_generated_pool(dir_, shape)) std::abort();
  }
  ~TStandingsPool() { std::filesystem::remove_all(dir_); }
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

void BM_PoolStandings(benchmark::State& state) {
  const TStandingsPool pool(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const TPoolStandings s = read_pool_standings(pool.Dir());
    benchmark::DoNotOptimize(s.entries.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoolStandings)->Arg(60)->Arg(1000)->Unit(benchmark::kMillisecond);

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
