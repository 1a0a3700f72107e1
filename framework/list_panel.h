// A panel of rows beside the client area: a table whose rows its owner sets,
// which the user sorts by any column, filters by a text, and opens a row of
// with a double click. The backend shows it docked in the main window; the
// user may close it and bring it back.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct TListColumn {
  std::string title;
  bool numeric = false;  // sorted by number and aligned right
  bool stretch = false;  // takes the room the others leave, cut short when narrow
  // No cell is wider than the title: sized to the title once, never to the rows.
  bool titleWide = false;
  // Narrows, then hides, when the panel is narrow, before a stretching column
  // gives up any of its width.
  bool yields = false;
  // Among the columns that yield, the higher gives way first (then the last
  // first).
  int giveWay = 0;
  // Shown on hover over the column's title; empty for none.
  std::string tip = {};
  // Left out of the table altogether (SetColumnHidden).
  bool hidden = false;
};

struct TListCell {
  std::string text;
  long long number = 0;  // the sort key of a numeric column
  std::string tip = {};  // shown on hover over the cell; empty for none
};

using TListRow = std::vector<TListCell>;

// How the backend hears of changes to the panel.
class TListPanelView {
 public:
  virtual ~TListPanelView() = default;
  virtual void RowsChanged() = 0;
  virtual void ShownChanged() = 0;
  virtual void StatusChanged() {}
};

class TListPanel {
 public:
  TListPanel(std::string title, std::vector<TListColumn> columns);

  const std::string& Title() const { return title_; }
  const std::vector<TListColumn>& Columns() const { return columns_; }

  // The rows, each with one cell per column, and a line of text under them.
  void SetRows(std::vector<TListRow> rows, std::string note);
  // Leaves column out of the table, or shows it again; the backend hears of
  // it with the next rows.
  void SetColumnHidden(std::size_t column, bool hidden);
  // A short word on the rows shown, such as that new ones are on the way;
  // empty for none.
  void SetStatus(std::string status);
  const std::string& Status() const { return status_; }
  const std::vector<TListRow>& Rows() const { return rows_; }
  const std::string& Note() const { return note_; }

  // Whether the user wants the panel shown (it is at first).
  bool IsShown() const { return shown_; }
  void Show(bool shown);
  // Shown and on screen: a backend shows it.
  bool IsDisplayed() const { return view_ && shown_; }

  // The owner's part: a row opened with a double click, and the panel shown
  // again after it was hidden.
  std::function<void(std::size_t row)> onActivate;
  std::function<void()> onShown;

  // The backend's part.
  void Attach(TListPanelView* view);
  void Activate(std::size_t row);
  // The user closed the panel or brought it back by the backend's own means.
  void ShownByUser(bool shown);

 private:
  std::string title_;
  std::vector<TListColumn> columns_;
  std::vector<TListRow> rows_;
  std::string note_;
  std::string status_;
  bool shown_ = true;
  TListPanelView* view_ = nullptr;
};
