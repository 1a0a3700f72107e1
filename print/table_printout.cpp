/*
 * Prints a table over as many pages as its rows need, repeating the caption, extra lines and
 * column titles on each. The constructor settles the row order, column widths, field size and rows
 * per page once. The page range and PrintPage both work from those figures, so the pages offered
 * and the rows drawn agree.
 */
#include "print/table_printout.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "core/text_encoding.h"
#include "print/print_texts.h"

namespace {

// The page's field: at least this wide, and as tall as a landscape sheet
// of either common size lets it be (A4 is the lower, 0.707 of its width).
constexpr int kLeastFieldWidth = 980;
constexpr double kFieldAspect = 0.70;
constexpr int kHeadRows = 1;  // the column titles

int cells(const std::string& s) {
  return static_cast<int>(utf8_chars(s));
}

}  // namespace

TTablePrintout::TTablePrintout(const char* title, const TTable& table,
                               std::vector<std::string> lines)
    : TPrintout(title), caption_(table.caption), lines_(std::move(lines)), columns_(table.columns) {
  std::vector<int> order(table.rows.size());
  std::iota(order.begin(), order.end(), 0);
  // The table's own order counts only when it has one entry for each row; otherwise the rows stay
  // as stored.
  if (table.row_order.size() == table.rows.size()) order = table.row_order;
  // A matching size does not prove the indexes valid, so one out of range is skipped.
  for (int r : order)
    if (r >= 0 && static_cast<std::size_t>(r) < table.rows.size()) rows_.push_back(table.rows[r]);

  widths_.assign(columns_.size(), 1);
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    int w = cells(columns_[c].title);
    for (const auto& row : rows_)
      if (c < row.size()) w = std::max(w, cells(row[c]));
    // Only text columns are capped. A number cut short would read as a different number, so a
    // numeric column takes its widest value in full.
    if (!columns_[c].numeric) w = std::min(w, kMaxTextCells);
    // At least one cell, so a column with no title and no values still has a place.
    widths_[c] = std::max(w, 1);
  }
  int across = 0;
  // Counts a gap after the last column too, just as PrintPage advances x.
  for (int w : widths_) across += w + kGap;
  across = std::max(across, cells(caption_));
  for (const std::string& l : lines_) across = std::max(across, cells(l));
  field_width_ = std::max(kLeastFieldWidth, 2 * kMargin + across * kCellWidth);
  field_height_ = static_cast<int>(field_width_ * kFieldAspect);
  // The title, its lines and a blank row above; a blank row and the page
  // number below.
  const int fixed_rows = 1 + static_cast<int>(lines_.size()) + 1 + kHeadRows + 2;
  // Never below 1, because Pages divides by it and a long list of extra lines could use up the
  // height.
  rows_per_page_ = std::max(1, (field_height_ - 2 * kMargin) / kCellHeight - fixed_rows);
}

int TTablePrintout::Pages() const {
  // Rounds up: 41 rows at 20 to a page give 60 / 20 = 3. An empty table still prints one page with
  // its titles.
  return std::max<int>(1, static_cast<int>((rows_.size() + rows_per_page_ - 1) / rows_per_page_));
}

void TTablePrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 1;
  maxPage = Pages();
  selFromPage = minPage;
  selToPage = maxPage;
}

bool TTablePrintout::HasPage(int pageNumber) {
  return pageNumber >= 1 && pageNumber <= Pages();
}

void TTablePrintout::PrintPage(int pageNumber, TRect&, unsigned) {
  if (!DC) return;
  const int prevMode = DC->SetMapMode(MM_ISOTROPIC);
  TSize oldV, oldW;
  DC->SetViewportExt(PageSize, &oldV);
  DC->SetWindowExt(TSize(field_width_, field_height_), &oldW);
  DC->SelectFixedPitchFont(kCellWidth, kCellHeight);
  auto text = [&](int x, int y, const std::string& s, int width_cells) {
    // The limit is in characters but TextOutCells takes bytes, so the prefix length is worked out
    // first.
    const std::size_t bytes = utf8_prefix(s, static_cast<std::size_t>(width_cells));
    DC->TextOutCells(x, y, s.c_str(), static_cast<int>(bytes), kCellWidth);
  };
  auto right = [&](int right_x, int y, const std::string& s) {
    text(right_x - cells(s) * kCellWidth, y, s, cells(s));
  };
  const int across = (field_width_ - 2 * kMargin) / kCellWidth;
  int y = kMargin;
  text(kMargin, y, caption_, across);
  for (const std::string& l : lines_) {
    y += kCellHeight;
    text(kMargin, y, l, across);
  }
  y += 2 * kCellHeight;

  // Column x positions: text columns from their left, numbers to their right.
  std::vector<int> left(columns_.size());
  int x = kMargin;
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    left[c] = x;
    x += (widths_[c] + kGap) * kCellWidth;
  }
  // Numbers end at the column's right edge so that their digits line up; text starts at the left
  // and is cut to the column's width.
  auto cell = [&](std::size_t c, int at_y, const std::string& s) {
    if (columns_[c].numeric)
      right(left[c] + widths_[c] * kCellWidth, at_y, s.substr(0, utf8_prefix(s, widths_[c])));
    else
      text(left[c], at_y, s, widths_[c]);
  };
  // Titles go through the same function as the values, so each is aligned like its column.
  for (std::size_t c = 0; c < columns_.size(); ++c) cell(c, y, columns_[c].title);
  const int rule = y + kCellHeight + 2;
  DC->MoveTo(kMargin, rule);
  // x already stands past the last column's gap, which is taken off so that the rule ends with the
  // table.
  DC->LineTo(x - kGap * kCellWidth, rule);
  y += kCellHeight + 4;

  // Pages count from 1 and rows from 0: at 20 rows to a page, page 2 starts at row 20.
  const std::size_t first = static_cast<std::size_t>(pageNumber - 1) * rows_per_page_;
  for (std::size_t r = first; r < rows_.size() && r < first + rows_per_page_; ++r) {
    // A row with fewer values than there are columns leaves the rest of its cells blank.
    for (std::size_t c = 0; c < columns_.size() && c < rows_[r].size(); ++c)
      cell(c, y, rows_[r][c]);
    y += kCellHeight;
  }

  char page[48];
  std::snprintf(page, sizeof page, kPageOfFormat, pageNumber, Pages());
  right(field_width_ - kMargin, field_height_ - kMargin - kCellHeight, page);

  // The context belongs to the caller, so its extents and mapping mode are put back as they were.
  DC->SetWindowExt(oldW);
  DC->SetViewportExt(oldV);
  DC->SetMapMode(prevMode);
}
