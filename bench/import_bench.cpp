// Importing brackets: 1000 rows of an entries CSV file read and checked
// against the pool's teams and entries, then saved as new entries.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pool_generator.h"
#include "core/entry_csv.h"
#include "core/entry_file.h"
#include "core/entry_import.h"
#include "core/entry_import_save.h"
#include "core/folder_entries.h"
#include "core/setup_file.h"

namespace {

// A generated pool of 1000 entries and its entries as CSV text.
struct TImportSource {
  TImportSource() {
    char tmpl[] = "/tmp/qvimport-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir = tmpl;
    TPoolShape shape;
    shape.entries = 1000;
    if (!write_generated_pool(dir, shape)) std::abort();
    char team[kTeams][kTeamNameSize] = {};
    if (read_setup_file((dir + "/SETUP.QVS").c_str(), team) != kTeams) std::abort();
    teams.assign(team, team + kTeams);
    entries = read_folder_entries(dir);
    csv = format_entries_csv(entries, teams);
  }
  ~TImportSource() { std::filesystem::remove_all(dir); }
  std::string dir;
  std::vector<std::string> teams;
  std::vector<TFolderEntry> entries;
  std::string csv;
};

const TImportSource& source() {
  static const TImportSource s;
  return s;
}

// Read and checked: into an empty pool, or against the 1000 entries (every
// row then refused as a duplicate, after every comparison).
void BM_ImportCheck(benchmark::State& state) {
  const TImportSource& s = source();
  const std::vector<TFolderEntry> none;
  const std::vector<TFolderEntry>& existing = state.range(0) ? s.entries : none;
  for (auto _ : state) {
    const TImportFile file = read_import_text("in.csv", s.csv, s.teams);
    const std::vector<TImportRow> rows = check_import(file.brackets, s.teams, existing);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ImportCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Read, checked and saved, as quorvane-batch import --yes does: 1000 new
// entry files in an empty pool folder, each written whole beside its name and
// put in place.
void BM_ImportAndSave(benchmark::State& state) {
  const TImportSource& s = source();
  const std::string target = s.dir + "/target";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(target);
    std::filesystem::create_directory(target);
    state.ResumeTiming();
    const TImportFile file = read_import_text("in.csv", s.csv, s.teams);
    std::vector<TImportRow> rows =
        check_import(file.brackets, s.teams, read_folder_entries(target));
    plan_entry_names(target, rows);
    if (save_imported_entries(target, rows) != 1000) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ImportAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
