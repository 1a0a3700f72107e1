#include "print/standings_paint.h"

#include <algorithm>
#include <cstring>
#include <string>

void paint_standings_page(TDC& dc, const TStandingsRanking& ranking, int page_no,
                          const TStandingsMarks& marks) {
  dc.SelectFixedPitchFont(kStandingsCellWidth, kStandingsCellHeight);
  // Drawn by character cells: a name with accented letters keeps the
  // columns after it in line on paper and on screen.
  const std::string header = standings_header(marks.team_chars);
  dc.TextOutCells(kStandingsLeft, kStandingsRowHeight, header.c_str(),
                  static_cast<int>(header.size()), kStandingsCellWidth);

  const int start_pl_ct = (page_no - 1) * kLinesPerPage;
  const int stop_pl_ct = std::max(start_pl_ct + kLinesPerPage, 1);
  int page_line_ct = 2;
  char line[256];
  for (int pl_ct = std::max(start_pl_ct, 0); pl_ct < stop_pl_ct; ++pl_ct) {
    const TRankedView ranked = ranking.At(pl_ct);
    if (!ranked.line) break;
    const std::size_t len =
        build_contestant_line(marks, ranked.place, ranked.line, ranked.length, line, sizeof line);
    dc.TextOutCells(kStandingsLeft, kStandingsRowHeight * page_line_ct, line, static_cast<int>(len),
                    kStandingsCellWidth);
    ++page_line_ct;
  }
  if (!marks.rules_line.empty()) {
    // After a blank row, cut to the page's 78 character cells.
    std::size_t bytes = 0;
    int cells = 0;
    const std::string& text = marks.rules_line;
    while (bytes < text.size() && cells < kStandingsLineCells) {
      ++bytes;
      while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        ++bytes;
      ++cells;
    }
    dc.TextOutCells(kStandingsLeft, kStandingsRowHeight * (page_line_ct + 1), text.c_str(),
                    static_cast<int>(bytes), kStandingsCellWidth);
  }
}
