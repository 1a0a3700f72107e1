// The list to choose one row of: a sortable table with Open, the other way's
// button and Cancel; a double click opens the row.
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/qt/qt_platform.h"
#include "framework/qt/qt_text.h"

// Returns an index into choice.rows, kChoseOther, or -1 when the dialog is cancelled or no row is
// current. The user can re-sort the grid, so the answer comes from the number stored in the cells
// and not from the position on screen.
int TQtPlatform::ChooseRow(TWindow* parent, const TRowChoice& choice) {
  QDialog dialog(DialogParent(parent));
  dialog.setWindowTitle(qt_text(choice.caption.c_str()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel(qt_text(choice.heading.c_str()));
  heading->setWordWrap(true);
  layout->addWidget(heading);

  const int columns = static_cast<int>(choice.columns.size());
  auto* grid = new QTableWidget(static_cast<int>(choice.rows.size()), columns);
  grid->setObjectName(QStringLiteral("rows"));
  QStringList titles;
  for (const std::string& c : choice.columns) titles << qt_text(c.c_str());
  grid->setHorizontalHeaderLabels(titles);
  grid->verticalHeader()->setVisible(false);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int r = 0; r < static_cast<int>(choice.rows.size()); ++r) {
    const auto& row = choice.rows[static_cast<std::size_t>(r)];
    // A row with fewer cells than there are columns leaves the rest blank; surplus cells are
    // dropped.
    for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(qt_text(row[static_cast<std::size_t>(c)].c_str()));
      item->setData(Qt::UserRole, r);  // the row's own number, whatever the order
      grid->setItem(r, c, item);
    }
  }
  // Sorting stays off until the grid is filled: with it on, setItem could move a row while r still
  // counts by position.
  grid->setSortingEnabled(true);
  grid->sortItems(0);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->resizeColumnsToContents();
  grid->horizontalHeader()->setStretchLastSection(true);
  // Done after the sort, so this is the top row as shown, which need not be choice.rows[0].
  if (!choice.rows.empty()) grid->selectRow(0);
  layout->addWidget(grid);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
  if (!choice.accept.empty())
    buttons->button(QDialogButtonBox::Open)->setText(qt_text(choice.accept.c_str()));
  // The extra button closes the dialog through reject, just as Cancel does; this flag tells the
  // two apart and is therefore tested before the result.
  bool other = false;
  if (!choice.other.empty()) {
    QPushButton* b =
        buttons->addButton(qt_text(choice.other.c_str()), QDialogButtonBox::ActionRole);
    QObject::connect(b, &QPushButton::clicked, &dialog, [&] {
      other = true;
      dialog.reject();
    });
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  grid->setFocus();
  dialog.resize(640, 480);

  const int result = RunDialog(dialog);
  if (other) return kChoseOther;
  if (result != QDialog::Accepted) return -1;
  // Column 0 carries the row number. With the rows Oak, Ash the sort shows Ash on top, and
  // accepting it returns 1.
  const QTableWidgetItem* item =
      grid->currentRow() >= 0 ? grid->item(grid->currentRow(), 0) : nullptr;
  return item ? item->data(Qt::UserRole).toInt() : -1;
}
