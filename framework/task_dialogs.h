// Dialogs for a long piece of work and its results: the work runs on a thread
// of its own while a progress dialog with Cancel keeps the window alive, and
// a table of results can be sorted, read in detail, printed and saved.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TWindow;

// What a piece of work and its progress dialog share.
struct TProgress {
  std::atomic<bool> cancel{false};    // set by the dialog's Cancel
  std::atomic<double> fraction{0.0};  // set by the work, 0 to 1
};

// Runs work and returns when it has ended. A progress dialog over parent,
// titled caption, appears once the work has taken half a second.
void RunWithProgress(TWindow* parent, const char* caption, const char* label,
                     const std::function<void(TProgress&)>& work);

struct TTableColumn {
  TTableColumn(std::string title_, bool numeric_ = false, bool yields_ = false,
               std::string tip_ = {})
      : title(std::move(title_)), numeric(numeric_), yields(yields_), tip(std::move(tip_)) {}
  std::string title;
  bool numeric = false;  // sorted by value, aligned right
  // Where the dialog is too narrow for every column: narrows to its title,
  // then hides, before the stretching column (the one worth reading) gives
  // way.
  bool yields = false;
  std::string tip;  // what the column holds, shown over its title
};

// A table to show: rows of cells (a numeric cell may be empty), and a text of
// details for each row, shown for the row chosen.
struct TTable {
  std::string caption;
  std::string heading;  // a line or two above the table
  std::vector<TTableColumn> columns;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> details;  // by row
  int sort_column = -1;              // the column the table is first sorted by
  // The column that takes the room the others leave and narrows last of all,
  // cut short where even its title is all there is room for: the first (a
  // name) unless a long one is better cut than the others.
  int stretch_column = 0;
  bool sort_descending = false;
  // The order the rows are laid out in before that sort, as indices into
  // rows (empty: as given). Sorting keeps the order of equal cells, so this
  // settles how ties in the sort column stand.
  std::vector<int> row_order;
  std::function<void()> print;  // the Print button, when set
  std::function<void()> save;   // the Save button, when set
  std::string print_label;      // their texts
  std::string save_label;
  // A button that acts on the row chosen (its index in rows), when set; the
  // table closes when it returns true.
  std::string choose_label;
  std::function<bool(int row)> choose;
  // Shown in place of the details while no row is chosen.
  std::string details_hint;
  // Details in a fixed-width font, unwrapped, for text laid out in columns.
  bool fixed_width_details = false;
};

// Shows the table in a modal dialog over parent.
void ShowTable(TWindow* parent, const TTable& table);

// A file-save dialog: true with path the chosen file (its full path), false
// when cancelled. path comes in as the name offered.
bool SaveFileDialog(TWindow* parent, const char* caption, const char* filter, std::string& path);
