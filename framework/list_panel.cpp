/*
 * Keeps a panel's rows and visibility, passing the owner's changes to an attached view and the
 * user's actions back through callbacks. State is updated before anyone is told, so a view can
 * read the new values from the panel. Without a view the changes are simply kept.
 */
#include "framework/list_panel.h"

#include <utility>

TListPanel::TListPanel(std::string title, std::vector<TListColumn> columns)
    : title_(std::move(title)), columns_(std::move(columns)) {}

void TListPanel::SetRows(std::vector<TListRow> rows, std::string note) {
  rows_ = std::move(rows);
  note_ = std::move(note);
  if (view_) view_->RowsChanged();
}

void TListPanel::SetColumnHidden(std::size_t column, bool hidden) {
  if (column < columns_.size()) columns_[column].hidden = hidden;
}

void TListPanel::SetStatus(std::string status) {
  if (status == status_) return;
  status_ = std::move(status);
  if (view_) view_->StatusChanged();
}

void TListPanel::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (view_) view_->ShownChanged();
  if (shown_ && onShown) onShown();
}

void TListPanel::Attach(TListPanelView* view) {
  view_ = view;
  // A panel already shown counts as newly shown for its owner, who can fill it now.
  if (view_ && shown_ && onShown) onShown();
}

void TListPanel::Activate(std::size_t row) {
  // The row indexes rows_ as set, whatever order the view displays.
  if (row < rows_.size() && onActivate) onActivate(row);
}

void TListPanel::ShownByUser(bool shown) {
  if (shown == shown_) return;
  // The view is not notified, since the change came from it.
  shown_ = shown;
  if (shown_ && onShown) onShown();
}
