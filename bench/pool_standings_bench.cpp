// The standings panel's refresh on generated pools late in the tournament:
// every entry file read and scored, and every outcome of the open games played
// out (or sampled) to tell who can still win; with Qt, what a refresh costs
// the interface thread of the window.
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
#include "support/main_window.h"
#include "ui/standings_panel.h"
#if QV_WITH_QT
#include <QAbstractItemModel>
#include <QApplication>
#include <QSortFilterProxyModel>
#include <chrono>
#include <thread>

#include "framework/qt/qt_list_dock.h"
#include "framework/qt/qt_offscreen_app.h"
#include "framework/qt/qt_platform.h"
#endif

namespace {

class TStandingsPool {
 public:
  // A generated pool whose games from round index open_from on are open
  // (0: every game, without a key; 3: the seven games of the last three
  // rounds; 6: none).
  explicit TStandingsPool(int entries, int open_from = 3) {
    char tmpl[] = "/tmp/qvstandings-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir_ = tmpl;
    TPoolShape shape;
    shape.entries = entries;
    if (!write_generated_pool(dir_, shape)) std::abort();
    if (open_from == 0) {
      // No game played: no result key yet, as while the entries come in.
      std::filesystem::remove(dir_ + "/RESULT.QVR");
    } else if (open_from != 3) {
      const std::string key = dir_ + "/RESULT.QVR";
      TEntry entry;
      if (read_entry_file(key.c_str(), entry) != TEntryReadError::None) std::abort();
      // Later games decided for the first team of each, earlier ones opened.
      for (int r = 3; r < open_from && r < kRounds; ++r)
        for (int j = 0; j < games_in_round(r); ++j) entry.picks[r][j] = entry.picks[r - 1][2 * j];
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
// What a save or a change of the folder costs the interface thread: the
// refresh asked for, and the events handled until the panel's table shows the
// new rows (columns sized to their contents). Only the time spent in those
// calls counts, not the waits between them, so figures worked out elsewhere
// cost the interface thread nothing while they are under way.
void BM_StandingsDockRefresh(benchmark::State& state) {
  const TStandingsPool pool(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TQtOffscreenApp app;
  TQtPlatform ui;
  SetPlatform(&ui);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(pool.Dir());
  {
    TMyWindow window;
    TQtListDock dock(window.StandingsPanel().Panel(), nullptr);
    dock.resize(420, 700);
    dock.show();
    int shown = 0;
    QObject::connect(dock.Sorted()->sourceModel(), &QAbstractItemModel::modelReset,
                     [&shown] { ++shown; });
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
      const int before = shown;
      auto busy = clock::duration::zero();
      auto t = clock::now();
      window.refresh_standings();
      busy += clock::now() - t;
      while (shown == before) {
        t = clock::now();
        QApplication::processEvents();
        busy += clock::now() - t;
        if (shown == before) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      state.SetIterationTime(std::chrono::duration<double>(busy).count());
    }
  }
  std::filesystem::current_path(old);
  SetPlatform(nullptr);
}
// Entries, and the first round with open games: 63 (no game played), 31, 7
// and no game open.
BENCHMARK(BM_StandingsDockRefresh)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 3})
    ->Args({1000, 6})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace
