// Any bytes as "SCORE.TXT": the standings page is drawn into a recording
// context, and the ranking the page uses (worked out once in memory) is held
// against the ranking by rescanning the file once per place.
#include <cstring>
#include <memory>
#include <string>

#include "framework/headless/recording_dc.h"
#include "fuzz/fuzz_pool.h"
#include "print/print_state.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_ranking.h"
#include "support/reference_ranking.h"

namespace {

void check_ranking_matches_rescanning(std::size_t size) {
  TStandingsRanking ranking;
  FUZZ_CHECK(ranking.Load("SCORE.TXT"));
  std::FILE* fh = std::fopen("SCORE.TXT", "r");
  FUZZ_CHECK(fh != nullptr);
  // Enough passes to go past the end of any ranking of this file, bounded
  // because the rescanning is quadratic.
  const int limit = static_cast<int>(std::min<std::size_t>(size / 8 + 4, 120));
  const std::vector<TRankedLine> ref = rank_by_rescanning(fh, 0, limit);
  std::fclose(fh);
  for (int pos = 0; pos < limit; ++pos) {
    const TRankedView got = ranking.At(pos);
    if (static_cast<std::size_t>(pos) < ref.size()) {
      FUZZ_CHECK(got.line != nullptr);
      FUZZ_CHECK(got.place == ref[pos].place);
      FUZZ_CHECK(std::string(got.line, got.length) == ref[pos].line);
    } else {
      FUZZ_CHECK(got.line == nullptr);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzPool& pool = TFuzzPool::Get();
  TMyWindow* w = &pool.Window();
  if (size < 2) return 0;
  // The first two bytes choose the page and the best total of the run.
  current_print_page_no = static_cast<std::int16_t>(static_cast<int>(data[0] % 5) - 1);
  max_score = static_cast<std::int16_t>(data[1]);
  for (int i = 0; i < kMaxEntries; ++i)
    winner_list[i] = static_cast<std::int16_t>((i + data[1]) & 1);
  pool.Write("SCORE.TXT", data + 2, size - 2);

  TRecordingDC dc;
  TRect rect(0, 0, 640, 422);
  w->rsltPaint(dc, 0, rect);
  const auto texts = dc.Texts();
  FUZZ_CHECK(texts.size() <= 51);
  for (const auto& t : texts) FUZZ_CHECK(t.text.size() < 128);

  check_ranking_matches_rescanning(size);
  pool.ui.Clear();
  return 0;
}
