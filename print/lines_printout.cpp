/*
 * Prints a report's text lines in a fixed-pitch font, 60 to a page. The constructor measures the
 * longest line, the page range follows from the number of lines, and PrintPage lays a field sized
 * from both onto the paper, so that the text scales to the sheet.
 */
#include "print/lines_printout.h"

#include <algorithm>

namespace {
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 14;
constexpr int kMargin = 10;
}  // namespace

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(pos, end - pos));
    // Stepping past the newline means a final one adds no empty line, while blank lines inside are
    // kept: "a\n\nb\n" gives "a", "" and "b".
    pos = end + 1;
  }
  return out;
}

TLinesPrintout::TLinesPrintout(const char* title, std::vector<std::string> lines)
    : TPrintout(title), lines_(std::move(lines)) {
  // width_ starts at 80, so a report of short lines is laid out as if 80 wide and is not blown up.
  for (const std::string& l : lines_) width_ = std::max(width_, static_cast<int>(l.size()));
}

void TLinesPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 1;
  // Rounds up: 61 lines give (61 + 59) / 60 = 2 pages, and an empty report still gives one.
  maxPage = std::max(1, static_cast<int>((lines_.size() + kLinesPerPage - 1) / kLinesPerPage));
  selFromPage = minPage;
  selToPage = maxPage;
}

bool TLinesPrintout::HasPage(int pageNumber) {
  // Counting an empty report as one line keeps page 1 in step with GetDialogInfo.
  return pageNumber >= 1 && static_cast<std::size_t>(pageNumber - 1) * kLinesPerPage <
                                std::max<std::size_t>(lines_.size(), 1);
}

void TLinesPrintout::PrintPage(int pageNumber, TRect&, unsigned) {
  if (!DC) return;
  // The page holds the longest line across and a page of lines down.
  const int fieldWidth = 2 * kMargin + width_ * kCellWidth;
  const int fieldHeight = 2 * kMargin + kLinesPerPage * kCellHeight;
  const int prevMode = DC->SetMapMode(MM_ISOTROPIC);
  TSize oldV, oldW;
  DC->SetViewportExt(PageSize, &oldV);
  DC->SetWindowExt(TSize(fieldWidth, fieldHeight), &oldW);
  DC->SelectFixedPitchFont(kCellWidth, kCellHeight);
  const std::size_t first = static_cast<std::size_t>(pageNumber - 1) * kLinesPerPage;
  for (std::size_t i = first; i < lines_.size() && i < first + kLinesPerPage; ++i) {
    const std::string& l = lines_[i];
    DC->TextOut(kMargin, kMargin + static_cast<int>(i - first + 1) * kCellHeight, l.c_str(),
                static_cast<int>(l.size()));
  }
  DC->SetWindowExt(oldW);
  DC->SetViewportExt(oldV);
  DC->SetMapMode(prevMode);
}
