// A list panel docked in the main window: a filter box with the panel's
// status beside it, the table of rows (sorted by a click on a column's
// header), and the panel's note under it.
#pragma once

#include <QAbstractTableModel>
#include <QDockWidget>
#include <vector>

#include "framework/list_panel.h"
#include "framework/qt/qt_column_fit.h"

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

// The rows of a list panel as a table model; numeric columns sort by number.
class TQtListModel : public QAbstractTableModel {
 public:
  explicit TQtListModel(const TListPanel& panel, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  void Reset();

  static constexpr int kSortRole = Qt::UserRole;

 private:
  const TListPanel& panel_;
};

class TQtListDock : public QDockWidget, public TListPanelView {
 public:
  TQtListDock(TListPanel& panel, QWidget* parent);
  ~TQtListDock() override;

  void RowsChanged() override;
  void ShownChanged() override;
  void StatusChanged() override;
  // Stops showing the panel and hearing of its changes, before the window
  // that holds the dock is taken down.
  void Detach();

  QTableView* Table() const { return table_; }
  QLineEdit* Filter() const { return filter_; }
  QSortFilterProxyModel* Sorted() const { return sorted_; }
  // The panel's row shown in the table's row.
  int PanelRow(int tableRow) const;
  // The width at which every column shows whole.
  int NaturalWidth() const;
  // The width at which every column that does not give way shows whole.
  int LeastWidth() const;

 protected:
  // The table's columns are laid out again as its width changes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TListPanel& panel_;
  TQtListModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QLineEdit* filter_;
  QLabel* note_;
  QLabel* status_;
  bool attached_ = false;

  // What each column needs, from its title and the first rows' cells.
  std::vector<TColumnNeed> ColumnNeeds() const;
  int Chrome() const;
  void FitColumns();
  std::vector<TColumnNeed> needs_;
};
