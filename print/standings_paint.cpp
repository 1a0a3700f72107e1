#include "print/standings_paint.h"

#include <algorithm>
#include <cstring>
#include <string>

void paint_standings_page(TDC& dc, const TStandingsRanking& ranking, int page_no,
                          const TStandingsMarks& marks) {
  // The lines of a wider layout (rules with larger totals) take narrower
  // cells, so that they fit the page's width as the usual 78 do.
  // (Team names in full widen the page's field instead.)
  const int cells =
      std::max<int>(kStandingsLineCells, static_cast<int>(standings_header(marks.layout).size()) +
                                             kStandingsLineCells - 74);
  const std::string header = standings_header(marks.layout, marks.team_chars);
  const int cell_width = kStandingsCellWidth * kStandingsLineCells / cells;
  dc.SelectFixedPitchFont(cell_width, kStandingsCellHeight);
  // Drawn by character cells: a name with accented letters keeps the
  // columns after it in line on paper and on screen.
  dc.TextOutCells(kStandingsLeft, kStandingsRowHeight, header.c_str(),
                  static_cast<int>(header.size()), cell_width);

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
                    cell_width);
    ++page_line_ct;
  }
  if (!marks.rules_line.empty()) {
    // After a blank row, cut to the page's character cells (78 in the
    // usual layout).
    std::size_t bytes = 0;
    int shown = 0;
    const std::string& text = marks.rules_line;
    while (bytes < text.size() && shown < cells) {
      ++bytes;
      while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        ++bytes;
      ++shown;
    }
    dc.TextOutCells(kStandingsLeft, kStandingsRowHeight * (page_line_ct + 1), text.c_str(),
                    static_cast<int>(bytes), cell_width);
  }
}
