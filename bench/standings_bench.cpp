// Printing the standings of 1000 entries (20 pages), to text and to a PDF file,
// measured against drawing the same 20 pages from standings lines already in
// ranked order (and, as a floor, from the finished page texts), in the same
// run. The old way of ranking, rescanning the file once per place, is measured
// alone for comparison.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/headless/recording_dc.h"
#include "framework/headless/scripted_platform.h"
#include "print/print_state.h"
#include "print/text_print.h"
#include "print/window_printout.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_page.h"
#include "scoring/standings_ranking.h"
#include "support/main_window.h"
#include "support/reference_ranking.h"
#include "sys/file_input.h"
#if QV_WITH_QT
#include "framework/qt/qt_offscreen_app.h"
#include "framework/qt/qt_print.h"
#endif

namespace {

constexpr int kEntries = 1000;
constexpr int kPages = kEntries / kLinesPerPage;

// A standings line in the layout the scoring pass writes.
std::string standings_line(const std::string& last, const std::string& first, int seq, int total,
                           int remain, int fin, int rup) {
  int r[6];
  for (int i = 0, rest = total; i < 6; ++i) {
    r[i] = rest > 32 ? 32 : rest;
    rest -= r[i];
  }
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "%-20s %-20s%3d ENTRY%03d.QVR %2d %2d %2d %2d %2d %2d %3d %3d %2d %2d \n",
                last.c_str(), first.c_str(), seq, seq, r[0], r[1], r[2], r[3], r[4], r[5], total,
                remain, fin, rup);
  return buf;
}

// Draws standings pages from lines already in ranked order: the same font,
// header, contestant lines and rows as a standings page, nothing ranked.
class TRankedLinesWindow : public TWindow {
 public:
  TMyWindow* names = nullptr;                   // team names, for the team cells
  std::vector<std::vector<TRankedLine>> pages;  // the contestants of each page
  void Paint(TDC& dc, bool, TRect&) override {
    if (current_print_page_no < 1 || current_print_page_no > static_cast<int>(pages.size())) return;
    dc.SelectFixedPitchFont(kStandingsCellWidth, kStandingsCellHeight);
    dc.TextOut(kStandingsLeft, kStandingsRowHeight, kStandingsHeader,
               static_cast<int>(sizeof kStandingsHeader - 1));
    int row = 2;
    char line[128];
    for (const TRankedLine& r : pages[current_print_page_no - 1]) {
      const std::size_t len =
          build_contestant_line({names->team, max_score, winner_list}, r.place, r.line.c_str(),
                                r.line.size(), line, sizeof line);
      dc.TextOut(kStandingsLeft, kStandingsRowHeight * row++, line, static_cast<int>(len));
    }
  }
};

// Draws pages whose texts were worked out before.
class TPageTextsWindow : public TWindow {
 public:
  std::vector<std::vector<std::string>> pages;  // the texts of each page, header first
  void Paint(TDC& dc, bool, TRect&) override {
    if (current_print_page_no < 1 || current_print_page_no > static_cast<int>(pages.size())) return;
    dc.SelectFixedPitchFont(kStandingsCellWidth, kStandingsCellHeight);
    const auto& texts = pages[current_print_page_no - 1];
    for (std::size_t i = 0; i < texts.size(); ++i)
      dc.TextOut(kStandingsLeft, kStandingsRowHeight * static_cast<int>(i + 1), texts[i].c_str(),
                 static_cast<int>(texts[i].size()));
  }
};

// A pool folder with a setup file and 1000 standings lines full of ties, made
// current, and the same pages drawn once into memory.
class TStandingsBenchPool {
 public:
  TStandingsBenchPool() : old_(std::filesystem::current_path()) {
    char tmpl[] = "/tmp/qvstandings-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
    SetPlatform(&ui);
    write_files();
    window = std::make_unique<TMyWindow>();
    NoOfPages = kPages;
    print_results_flag = 1;
    ranked.names = window.get();
    std::FILE* fh = open_input(score_file);
    for (int page = 1; page <= kPages; ++page) {
      const int first = (page - 1) * kLinesPerPage;
      ranked.pages.push_back(rank_by_rescanning(fh, first, first + kLinesPerPage));
      current_print_page_no = static_cast<std::int16_t>(page);
      TRecordingDC dc;
      TRect rect;
      window->rsltPaint(dc, 0, rect);
      std::vector<std::string> texts;
      for (const auto& op : dc.Texts()) texts.push_back(op.text);
      texts_only.pages.push_back(std::move(texts));
    }
    std::fclose(fh);
  }
  ~TStandingsBenchPool() {
    print_results_flag = 0;
    window.reset();
    SetPlatform(nullptr);
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  TScriptedPlatform ui;
  std::unique_ptr<TMyWindow> window;
  TRankedLinesWindow ranked;
  TPageTextsWindow texts_only;

 private:
  void write_files() {
    static const char* kNames[] = {"Ashford",  "Bramley",   "Caldera",  "Dunmore",
                                   "Elkridge", "Fenwick",   "Glenrock", "Harrow",
                                   "Ironvale", "Juniper",   "Kestrel",  "Larkspur",
                                   "Marlowe",  "Northgate", "Oakhurst", "Pinecrest"};
    std::FILE* setup = std::fopen(setup_file_name, "w");
    for (int t = 0; t < 64; ++t) std::fprintf(setup, "%s %d\n", kNames[t % 16], t);
    std::fclose(setup);

    static const char* kLast[] = {"SMITH",  "JONES",   "BAKER", "BAKERS",   "NGUYEN",
                                  "GARCIA", "MUELLER", "ROSSI", "KOWALSKI", "OKAFOR"};
    static const char* kFirst[] = {"ANN", "JOHN", "MARY", "LEE", "", "AL", "ROSA", "IVAN"};
    std::mt19937 rng(7);
    std::FILE* score = std::fopen(score_file, "w");
    max_score = 0;
    for (int i = 0; i < kEntries; ++i) {
      const int total = 40 + static_cast<int>(rng() % 60);  // about 17 contestants a total
      if (total > max_score) max_score = static_cast<std::int16_t>(total);
      const std::string line = standings_line(
          kLast[rng() % 10], kFirst[rng() % 8], i, total, static_cast<int>(rng() % 100),
          static_cast<int>(rng() % 65) - 1, static_cast<int>(rng() % 65) - 1);
      std::fputs(line.c_str(), score);
      winner_list[i] = static_cast<std::int16_t>(rng() % 2);
    }
    std::fclose(score);
  }

  std::filesystem::path old_;
  std::string dir_;
};

TStandingsBenchPool& bench_pool() {
  static TStandingsBenchPool pool;
  return pool;
}

bool write_text_file(const char* name, const std::string& text) {
  std::FILE* fh = std::fopen(name, "wb");
  if (!fh) return false;
  std::fwrite(text.data(), 1, text.size(), fh);
  return std::fclose(fh) == 0;
}

void BM_StandingsToText(benchmark::State& state) {
  TStandingsBenchPool& pool = bench_pool();
  int pages = 0;
  for (auto _ : state) {
    TStandingsJob job;
    TWindowPrintout printout("Print Results", pool.window.get());
    const std::string text = print_to_text(printout, &pages);
    if (!write_text_file("standings.txt", text)) state.SkipWithError("cannot write");
  }
  if (pages != kPages) state.SkipWithError("wrong page count");
}

void print_window_to_text(benchmark::State& state, TWindow& window, const char* file) {
  int pages = 0;
  for (auto _ : state) {
    TWindowPrintout printout("Print Results", &window);
    const std::string text = print_to_text(printout, &pages);
    if (!write_text_file(file, text)) state.SkipWithError("cannot write");
  }
  if (pages != kPages) state.SkipWithError("wrong page count");
}

void BM_RankedLinesToText(benchmark::State& state) {
  print_window_to_text(state, bench_pool().ranked, "ranked.txt");
}

void BM_PageTextsToText(benchmark::State& state) {
  print_window_to_text(state, bench_pool().texts_only, "texts.txt");
}

#if QV_WITH_QT
TQtOffscreenApp& qt_app() {
  static TQtOffscreenApp app;
  return app;
}

void BM_StandingsToPdf(benchmark::State& state) {
  qt_app();
  TStandingsBenchPool& pool = bench_pool();
  for (auto _ : state) {
    TStandingsJob job;
    TWindowPrintout printout("Print Results", pool.window.get());
    if (qt_print_to_pdf(printout, "standings.pdf") != TPdfResult::Ok) state.SkipWithError("not printed");
  }
}

void BM_RankedLinesToPdf(benchmark::State& state) {
  qt_app();
  TStandingsBenchPool& pool = bench_pool();
  for (auto _ : state) {
    TWindowPrintout printout("Print Results", &pool.ranked);
    if (qt_print_to_pdf(printout, "ranked.pdf") != TPdfResult::Ok) state.SkipWithError("not printed");
  }
}
#endif

// The ranking alone, the old way: every page worked out from the top of the
// file, one pass over the file for every place.
void BM_RescanningRankingOnly(benchmark::State& state) {
  bench_pool();
  for (auto _ : state) {
    std::FILE* fh = open_input(score_file);
    for (int page = 1; page <= kPages; ++page) {
      const int first = (page - 1) * kLinesPerPage;
      benchmark::DoNotOptimize(rank_by_rescanning(fh, first, first + kLinesPerPage));
    }
    std::fclose(fh);
  }
}

// The ranking alone, in memory: one reading and one sort for the whole job.
void BM_InMemoryRankingOnly(benchmark::State& state) {
  bench_pool();
  for (auto _ : state) {
    TStandingsRanking ranking;
    ranking.Load(score_file);
    benchmark::DoNotOptimize(ranking.At(kEntries - 1));
  }
}

}  // namespace

BENCHMARK(BM_StandingsToText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankedLinesToText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageTextsToText)->Unit(benchmark::kMicrosecond);
#if QV_WITH_QT
BENCHMARK(BM_StandingsToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankedLinesToPdf)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_InMemoryRankingOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RescanningRankingOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
