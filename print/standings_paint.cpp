#include "print/standings_paint.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "print/standings_printout.h"

namespace {

// The lock's line, wrapped between words into rows of cells characters from
// row on, above the legend (print/standings_printout.cpp: at row 55 at the
// highest); what does not fit ends in "...".
void paint_wrapped(TDC& dc, const std::string& text, int row, int cells, int cell_width) {
  constexpr int kLastRow = 54;
  std::vector<std::string> lines = wrapped_lines(text, cells);
  const int rows = std::max(0, kLastRow - row + 1);
  if (static_cast<int>(lines.size()) > rows && rows > 0) {
    lines.resize(static_cast<std::size_t>(rows));
    std::string& last = lines.back();
    last = last.substr(0, utf8_prefix(last, static_cast<std::size_t>(std::max(0, cells - 4)))) +
           " ...";
  }
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < rows; ++i)
    dc.TextOutCells(kStandingsLeft, kStandingsRowHeight * (row + static_cast<int>(i)),
                    lines[i].c_str(), static_cast<int>(lines[i].size()), cell_width);
}

}  // namespace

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
    const std::string& text = marks.rules_line;
    const std::size_t bytes = utf8_prefix(text, static_cast<std::size_t>(cells));
    dc.TextOutCells(kStandingsLeft, kStandingsRowHeight * (page_line_ct + 1), text.c_str(),
                    static_cast<int>(bytes), cell_width);
    ++page_line_ct;
  }
  if (!marks.lock_line.empty())
    paint_wrapped(dc, marks.lock_line, page_line_ct + 1, cells, cell_width);
}
