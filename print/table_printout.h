// A table of results printed as a laid-out table across landscape pages: a
// title and the lines under it on every page, the columns' titles over each
// page's rows with a rule under them, numbers aligned right, and "page 2 of
// 3" at the foot.
#pragma once

#include <string>
#include <vector>

#include "framework/printer.h"
#include "framework/task_dialogs.h"

class TTablePrintout : public TPrintout {
 public:
  // A job titled title: the rows of table in its row_order (else as given)
  // under its caption, and under that lines (the pool, the date, what the
  // figures mean).
  TTablePrintout(const char* title, const TTable& table, std::vector<std::string> lines);

  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  bool HasPage(int pageNumber) override;
  void PrintPage(int pageNumber, TRect& rect, unsigned flags) override;
  TPageOrientation Orientation() const override { return TPageOrientation::Landscape; }

  int Pages() const;
  int RowsPerPage() const { return rows_per_page_; }

  // Character cells of a page, in logical units.
  static constexpr int kCellWidth = 7;
  static constexpr int kCellHeight = 14;
  static constexpr int kMargin = 14;
  static constexpr int kGap = 2;            // cells between columns
  static constexpr int kMaxTextCells = 42;  // a text column wider is cut (a name is 42 at most)

 private:
  std::string caption_;
  std::vector<std::string> lines_;
  std::vector<TTableColumn> columns_;
  std::vector<std::vector<std::string>> rows_;  // in print order
  std::vector<int> widths_;                     // of each column, in cells
  int field_width_ = 0;                         // logical units
  int field_height_ = 0;
  int rows_per_page_ = 1;
};
