// The progress dialog of a long piece of work, the table of results, and the
// file-save dialog.
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "framework/qt/qt_column_fit.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/qt_text.h"

namespace {

// A cell that sorts by its number when it has one.
class TNumericItem : public QTableWidgetItem {
 public:
  TNumericItem(const QString& text, double value) : QTableWidgetItem(text), value_(value) {
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Compares the values when both cells are numeric: as text "12" would sort before "9", as
  // numbers it comes after. Against a plain cell it falls back to the base comparison.
  bool operator<(const QTableWidgetItem& other) const override {
    const auto* o = dynamic_cast<const TNumericItem*>(&other);
    return o ? value_ < o->value_ : QTableWidgetItem::operator<(other);
  }

 private:
  double value_;
};

// Calls fit whenever the object it watches changes size.
class TResizeWatch : public QObject {
 public:
  explicit TResizeWatch(std::function<void()> fit) : fit_(std::move(fit)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) fit_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> fit_;
};

}  // namespace

// Runs work on a second thread while this one keeps handling events, and returns only after
// joining it. The worker uses progress and done by reference, so both ways out join before these
// locals go. As work runs off the GUI thread, it must not touch widgets.
void TQtPlatform::RunWithProgress(TWindow* parent, const char* caption, const char* label,
                                  const std::function<void(TProgress&)>& work) {
  TProgress progress;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work(progress);
    done = true;
  });
  // The first half second takes no input: a short piece of work shows no
  // dialog, and nothing else can start meanwhile.
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done && elapsed.elapsed() < 500) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(10);
  }
  if (done) {
    worker.join();
    return;
  }
  QProgressDialog dialog(qt_text(label), QStringLiteral("Cancel"), 0, 1000, DialogParent(parent));
  dialog.setWindowTitle(qt_text(caption));
  dialog.setWindowModality(Qt::ApplicationModal);
  // The half second has already been waited, so the dialog need not delay again. Auto-close and
  // auto-reset are off so that reaching 1000 does not hide it while the work still runs.
  dialog.setMinimumDuration(0);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.show();
  QEventLoop loop;
  QTimer timer;
  // The worker shares only progress and done with this thread, so a timer polls them every 50 ms.
  // It passes a cancel request on and turns the fraction into dialog steps, 0.25 becoming 250 of
  // 1000. Cancelling does not leave the loop; that waits for done, so the work itself decides when
  // to stop.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (done) {
      loop.quit();
      return;
    }
    if (dialog.wasCanceled()) progress.cancel = true;
    dialog.setValue(static_cast<int>(progress.fraction * 1000));
  });
  timer.start(50);
  loop.exec();
  worker.join();
  dialog.close();
}

// Every way from a shown row back to table.rows or table.details goes through the row number kept
// in Qt::UserRole, because the user can sort by another column. The lambdas refer to table and to
// locals of this method, which stay alive because exec returns only when the dialog has closed.
void TQtPlatform::ShowTable(TWindow* parent, const TTable& table) {
  QDialog dialog(DialogParent(parent));
  dialog.setWindowTitle(qt_text(table.caption.c_str()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel(qt_text(table.heading.c_str()));
  layout->addWidget(heading);

  auto* splitter = new QSplitter(Qt::Vertical);
  auto* grid =
      new QTableWidget(static_cast<int>(table.rows.size()), static_cast<int>(table.columns.size()));
  QStringList titles;
  for (const TTableColumn& c : table.columns) titles << qt_text(c.title.c_str());
  grid->setHorizontalHeaderLabels(titles);
  for (int c = 0; c < static_cast<int>(table.columns.size()); ++c)
    if (!table.columns[static_cast<std::size_t>(c)].tip.empty())
      grid->horizontalHeaderItem(c)->setToolTip(
          qt_text(table.columns[static_cast<std::size_t>(c)].tip.c_str()));
  grid->verticalHeader()->setVisible(false);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  const int row_count = static_cast<int>(table.rows.size());
  // The order starts as 0, 1, 2 and so on, and row_order replaces it only when it names each row
  // exactly once. For three rows {2, 0, 1} is taken, while {0, 0, 2} repeats 0 and is ignored as a
  // whole.
  std::vector<int> order(table.rows.size());
  for (int k = 0; k < row_count; ++k) order[k] = k;
  if (table.row_order.size() == table.rows.size()) {
    std::vector<bool> seen(table.rows.size());
    bool whole = true;
    for (int r : table.row_order) {
      // The range tests come before seen[r], so an out-of-range number never indexes the vector.
      whole = whole && r >= 0 && r < row_count && !seen[r];
      if (whole) seen[r] = true;
    }
    if (whole) order = table.row_order;
  }
  for (int k = 0; k < row_count; ++k) {
    const int r = order[k];
    const auto& row = table.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(table.columns.size()) && c < static_cast<int>(row.size());
         ++c) {
      const QString text = qt_text(row[static_cast<std::size_t>(c)].c_str());
      QTableWidgetItem* item;
      if (table.columns[static_cast<std::size_t>(c)].numeric) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        // Text that does not parse as a number gets a hugely negative value, so it gathers at the
        // top when ascending and at the bottom when descending.
        item = new TNumericItem(text, ok ? v : -1e300);
      } else {
        item = new QTableWidgetItem(text);
      }
      // The row's own number, to find its details whatever the order.
      item->setData(Qt::UserRole, r);
      grid->setItem(k, c, item);
    }
  }
  // Sorted by the sort column from the order laid out (none: as laid out);
  // the sort keeps the order of equal cells. The header's own first sort
  // indicator (the first column) would sort by it first.
  grid->horizontalHeader()->setSortIndicator(
      table.sort_column, table.sort_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  // Enabled only once the cells are in, since a sorting grid could move row k between two setItem
  // calls.
  grid->setSortingEnabled(true);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->resizeColumnsToContents();
  // Every column within the dialog's width, with no scrolling across: those
  // that give way narrow and hide before the stretching one is cut. Only where
  // even the columns that stay do not fit does the table scroll across.
  std::vector<TColumnNeed> needs(table.columns.size());
  const QHeaderView* header = grid->horizontalHeader();
  for (std::size_t c = 0; c < needs.size(); ++c) {
    const int section = static_cast<int>(c);
    // natural is the width just measured from the contents. least leaves room for the title: one
    // 50 pixels wide with a header margin of 4 needs 50 + 8 + 12 = 70.
    needs[c].natural = grid->columnWidth(section);
    needs[c].least =
        header->fontMetrics().horizontalAdvance(qt_text(table.columns[c].title.c_str())) +
        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12;
    needs[c].stretch = static_cast<int>(c) == table.stretch_column;
    needs[c].yields = table.columns[c].yields;
  }
  // needs is copied into the lambda, so each resize starts from the widths first measured and not
  // from those last set. A width of 0 hides the column, and a later resize can bring it back.
  auto fit = [grid, needs] {
    const std::vector<int> widths = fit_columns(needs, grid->viewport()->width());
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const int section = static_cast<int>(c);
      grid->setColumnHidden(section, widths[c] == 0);
      if (widths[c] > 0) grid->setColumnWidth(section, widths[c]);
    }
  };
  // A stretched last section would override the width computed for that column.
  grid->horizontalHeader()->setStretchLastSection(false);
  TResizeWatch watch(fit);
  // The filter sits on the viewport because its width is what fit reads.
  grid->viewport()->installEventFilter(&watch);
  splitter->addWidget(grid);
  auto* details = new QPlainTextEdit;
  details->setReadOnly(true);
  details->setPlaceholderText(qt_text(table.details_hint.c_str()));
  if (table.fixed_width_details) {
    // The details line their figures up in columns.
    details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    details->setLineWrapMode(QPlainTextEdit::NoWrap);
  }
  splitter->addWidget(details);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  layout->addWidget(splitter);
  // Runs whenever the current cell changes. Having no current cell, or a row number beyond
  // table.details, clears the pane.
  QObject::connect(grid, &QTableWidget::currentCellChanged, [&](int row, int, int, int) {
    const QTableWidgetItem* item = row >= 0 ? grid->item(row, 0) : nullptr;
    const int r = item ? item->data(Qt::UserRole).toInt() : -1;
    details->setPlainText(r >= 0 && r < static_cast<int>(table.details.size())
                              ? qt_text(table.details[static_cast<std::size_t>(r)].c_str())
                              : QString());
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  if (table.print) {
    QPushButton* b =
        buttons->addButton(qt_text(table.print_label.c_str()), QDialogButtonBox::ActionRole);
    QObject::connect(b, &QPushButton::clicked, [&] { table.print(); });
  }
  if (table.save) {
    QPushButton* b =
        buttons->addButton(qt_text(table.save_label.c_str()), QDialogButtonBox::ActionRole);
    QObject::connect(b, &QPushButton::clicked, [&] { table.save(); });
  }
  if (table.choose) {
    QPushButton* b =
        buttons->addButton(qt_text(table.choose_label.c_str()), QDialogButtonBox::ActionRole);
    b->setEnabled(false);
    QObject::connect(grid, &QTableWidget::itemSelectionChanged,
                     [grid, b] { b->setEnabled(!grid->selectedItems().isEmpty()); });
    // choose gets the row's number in table.rows. The dialog closes only when it returns true, so
    // a refused choice leaves the table open.
    QObject::connect(b, &QPushButton::clicked, [&] {
      const QTableWidgetItem* item =
          grid->currentRow() >= 0 ? grid->item(grid->currentRow(), 0) : nullptr;
      if (item && table.choose(item->data(Qt::UserRole).toInt())) dialog.accept();
    });
  }
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // As wide as the screen allows up to 1200 pixels, so that on a laptop
  // every column still shows.
  const QRect screen =
      dialog.screen() ? dialog.screen()->availableGeometry() : QRect(0, 0, 1280, 720);
  // An available area of 1366 by 768 gives 1200 by 640; one of 1024 by 600 gives 984 by 540.
  dialog.resize(std::min(1200, screen.width() - 40), std::min(640, screen.height() - 60));
  dialog.exec();
}

// path goes both ways: it is the name suggested at first and is overwritten only when a file is
// chosen, so a cancel leaves it untouched.
bool TQtPlatform::SaveFileDialog(TWindow* parent, const char* caption, const char* filter,
                                 std::string& path) {
  const QString chosen = QFileDialog::getSaveFileName(DialogParent(parent), qt_text(caption),
                                                      qt_text(path.c_str()), qt_text(filter));
  if (chosen.isEmpty()) return false;
  path = chosen.toStdString();
  return true;
}
