// The whole scoring run (Scoring/Begin) on generated pools late in the
// tournament: the first three rounds decided, the seven later games open, so
// the run plays out 128 cases. Measured against the floor of reading every
// entry file once (open, read, close), in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench/pool_generator.h"
#include "core/file_names.h"
#include "framework/headless/scripted_platform.h"
#include "scoring/scoring_globals.h"
#include "support/main_window.h"

namespace {

// The generated pools, one per size, made once and shared by the benchmarks
// of this program so that the run and the floor read the same files; removed
// when the program ends.
class TPools {
 public:
  static const std::string& Dir(int entries) {
    static TPools pools;
    auto it = pools.dirs_.find(entries);
    if (it == pools.dirs_.end()) {
      char tmpl[] = "/tmp/qvbench-XXXXXX";
      if (!mkdtemp(tmpl)) std::abort();
      TPoolShape shape;
      shape.entries = entries;
      if (!write_generated_pool(tmpl, shape)) std::abort();
      it = pools.dirs_.emplace(entries, tmpl).first;
    }
    return it->second;
  }

 private:
  ~TPools() {
    for (const auto& [entries, dir] : dirs_) std::filesystem::remove_all(dir);
  }
  std::map<int, std::string> dirs_;
};

// A generated pool made current while it lives, with the scripted user.
class TBenchPool {
 public:
  explicit TBenchPool(int entries) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(TPools::Dir(entries));
    SetPlatform(&ui);
  }
  ~TBenchPool() {
    SetPlatform(nullptr);
    std::filesystem::current_path(old_);
  }
  TScriptedPlatform ui;

 private:
  std::filesystem::path old_;
};

// Entries that can still reach the top total: the lines of NME_FLS.LST.
int count_contenders() {
  std::FILE* fh = std::fopen(nme_file_list, "r");
  if (!fh) return 0;
  int lines = 0;
  for (int c; (c = std::getc(fh)) != EOF;)
    if (c == '\n') ++lines;
  std::fclose(fh);
  return lines;
}

void BM_ScoringRun(benchmark::State& state) {
  TBenchPool pool(static_cast<int>(state.range(0)));
  TMyWindow w;
  for (auto _ : state) {
    w.CmScoreBegin();
    pool.ui.Clear();
  }
  if (w.scoring_done != 1) state.SkipWithError("the scoring run did not complete");
  state.counters["contenders"] = count_contenders();
}

void BM_ReadEveryEntryOnce(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  TBenchPool pool(entries);
  char name[16];
  char buf[4096];
  for (auto _ : state) {
    long bytes = 0;
    for (int e = 0; e < entries; ++e) {
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", e);
      const int fd = open(name, O_RDONLY);
      if (fd < 0) continue;
      for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) bytes += n;
      close(fd);
    }
    benchmark::DoNotOptimize(bytes);
  }
}

// The parts of a run: loading every entry once through the entry loader, and
// one listing of the entry files.
void BM_LoadEveryEntryOnce(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  TBenchPool pool(entries);
  TMyWindow w;
  char name[32];
  for (auto _ : state) {
    for (int e = 0; e < entries; ++e) {
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", e);
      w.OpenFile(name, 0, ALG_QUIET);
    }
  }
}

void BM_ListEntryFiles(benchmark::State& state) {
  TBenchPool pool(static_cast<int>(state.range(0)));
  TMyWindow w;
  for (auto _ : state) w.get_list();
}

}  // namespace

BENCHMARK(BM_ReadEveryEntryOnce)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoringRun)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEveryEntryOnce)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListEntryFiles)->Arg(1000)->Unit(benchmark::kMillisecond);
