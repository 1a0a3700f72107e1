/*
 * Prints a standings page by having the window paint itself into a scaled logical field and then
 * drawing the title, date, legend and page number around it. The field widens with the team cells
 * and its height follows in proportion. The page number and the team cell width reach the window's
 * painting through globals, so both are set before Paint is called. The word wrapping used for the
 * legend also serves the lock's line in the page painter.
 */
#include "print/standings_printout.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/text_encoding.h"
#include "print/print_state.h"
#include "print/print_texts.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_page.h"

namespace {

constexpr int kTitleY = 0;  // the row above the header line, which is at 14
// The legend begins two rows under the rules' line (row 53) at the highest.
constexpr int kLegendRow = 55;

// The field's width and the painted cells both use this clamped value, so a line always matches
// the field made for it.
int team_cells(const TStandingsFrame& frame) {
  return std::clamp(frame.team_chars, kTeamCellChars, kTeamNameSize - 1);
}

// Widths are counted in characters, since an accented letter takes several bytes in UTF-8 but one
// cell on the page.
int cells(const std::string& s) {
  return static_cast<int>(utf8_chars(s));
}

}  // namespace

// Fills each line with as many words as fit. Runs of blanks shrink to one, and a word longer than
// width stands uncut on a line of its own. At width 7, "ab cde fg" gives "ab cde" (2 + 1 + 3 = 6)
// and "fg", which would have made 9.
std::vector<std::string> wrapped_lines(const std::string& text, int width) {
  std::vector<std::string> out;
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && cells(line) + 1 + cells(word) > width) {
      out.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

TStandingsPrintout::TStandingsPrintout(const char* title, TWindow* window, TStandingsFrame frame)
    : TWindowPrintout(title, window), frame_(std::move(frame)) {}

// Team cells of 10 give 57 + 20 + 1 = 78 characters, cells of 19 give 96.
int TStandingsPrintout::FieldWidth() const {
  // The line: 57 characters, the two team cells and the blank between them.
  const int line_cells = 57 + 2 * team_cells(frame_) + 1;
  return std::max(kPrintFieldWidth, 2 * kStandingsLeft + line_cells * kStandingsCellWidth);
}

int TStandingsPrintout::FieldHeight() const {
  // Multiplies before dividing, because the integer quotient alone would lose the proportion.
  return kStandingsFieldHeight * FieldWidth() / kPrintFieldWidth;
}

void TStandingsPrintout::PrintPage(int page_no, TRect& rect, unsigned) {
  if (!DC || !Window) return;
  const int width = FieldWidth();
  const int height = FieldHeight();
  const int prevMode = DC->SetMapMode(MM_ISOTROPIC);
  TSize oldVExt, oldWExt;
  DC->SetViewportExt(PageSize, &oldVExt);
  DC->SetWindowExt(TSize(width, kPrintFieldHeight * width / kPrintFieldWidth), &oldWExt);
  // The foot of the paper, which lies below the field's on a sheet taller
  // than the field (A4).
  int foot = height;
  // MM_ISOTROPIC scales both axes by the smaller ratio, so paper may be left over below the field.
  // Where the width decides, a sheet of 1280 by 1800 with a field 640 wide has scale 2 and its
  // foot at 900, if the field is not taller. The size test also avoids dividing by zero.
  if (PageSize.cx > 0 && PageSize.cy > 0) {
    const double scale = std::min(static_cast<double>(PageSize.cx) / width,
                                  static_cast<double>(PageSize.cy) * kPrintFieldWidth /
                                      (kPrintFieldHeight * static_cast<double>(width)));
    foot = std::max(height, static_cast<int>(PageSize.cy / scale));
  }
  // Clips at the foot, not at the field's height, or the legend and page number below the field
  // would be cut off.
  DC->IntersectClipRect(TRect(0, 0, width, foot));
  // Must follow the mapping calls above, since DPtoLP converts by the mapping in force. The
  // caller's rect is changed to logical units.
  TPoint corners[2] = {rect.TopLeft(), rect.BottomRight()};
  DC->DPtoLP(corners, 2);
  rect = TRect(corners[0], corners[1]);

  current_print_page_no = static_cast<std::int16_t>(page_no);
  // The wider team cells hold for this one Paint call; the earlier value goes back right after it.
  const std::int16_t cells_before =
      std::exchange(printed_team_chars, static_cast<std::int16_t>(team_cells(frame_)));
  Window->Paint(*DC, false, rect);
  printed_team_chars = cells_before;

  DC->SelectFixedPitchFont(kStandingsCellWidth, kStandingsCellHeight);
  auto text = [&](int x, int y, const std::string& s) {
    DC->TextOutCells(x, y, s.c_str(), static_cast<int>(s.size()), kStandingsCellWidth);
  };
  const int right = width - kStandingsLeft;
  const int across = (right - kStandingsLeft) / kStandingsCellWidth;
  // A long title is cut short of the date.
  const int date_cells = frame_.date.empty() ? 0 : cells(frame_.date) + 2;
  // A date of 10 characters takes 12 cells with its two blanks, so a line of 78 leaves the title
  // 66.
  const std::size_t title_cells = static_cast<std::size_t>(std::max(0, across - date_cells));
  text(kStandingsLeft, kTitleY, frame_.title.substr(0, utf8_prefix(frame_.title, title_cells)));
  if (!frame_.date.empty())
    text(right - cells(frame_.date) * kStandingsCellWidth, kTitleY, frame_.date);
  // The legend at the foot, over the page number, and never over the rules'
  // line.
  const std::vector<std::string> legend = wrapped_lines(frame_.legend, across);
  // Two rows beyond the legend's own leave one blank row between its last line and the page
  // number.
  int y = std::max(kStandingsRowHeight * kLegendRow,
                   foot - kStandingsRowHeight * (static_cast<int>(legend.size()) + 2));
  for (const std::string& l : legend) {
    text(kStandingsLeft, y, l);
    y += kStandingsRowHeight;
  }
  char page[48];
  // The total is never shown smaller than the page itself, even if NoOfPages is lower.
  std::snprintf(page, sizeof page, kPageOfFormat, page_no, std::max<int>(NoOfPages, page_no));
  const std::string number = page;
  text(right - cells(number) * kStandingsCellWidth, foot - kStandingsRowHeight, number);

  DC->SetWindowExt(oldWExt);
  DC->SetViewportExt(oldVExt);
  DC->SetMapMode(prevMode);
}
