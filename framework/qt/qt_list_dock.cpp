/*
 * Shows a list panel as a filtered, sorted table in a dock. The panel owns the rows: the model
 * reads them on demand, the proxy sorts and filters, and the table shows the proxy's order, so a
 * table row must go through PanelRow before it is used on the panel. The panel reports changes
 * through the view methods, and the dock reports closing, reopening and double clicks back. Column
 * widths come from needs_, measured when rows change and fitted again when the table's viewport is
 * resized.
 */
#include "framework/qt/qt_list_dock.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/qt/qt_text.h"

namespace {

// The rows a column's width is taken from.
constexpr int kRowsLooked = 300;
// The letters the stretching column has room for at its natural width.
constexpr int kStretchLetters = 18;

}  // namespace

TQtListModel::TQtListModel(const TListPanel& panel, QObject* parent)
    : QAbstractTableModel(parent), panel_(panel) {}

int TQtListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(panel_.Rows().size());
}

int TQtListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(panel_.Columns().size());
}

QVariant TQtListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto& rows = panel_.Rows();
  const auto& columns = panel_.Columns();
  const auto r = static_cast<std::size_t>(index.row());
  const auto c = static_cast<std::size_t>(index.column());
  // A row may hold fewer cells than there are columns; a missing cell reads as empty.
  if (r >= rows.size() || c >= columns.size() || c >= rows[r].size()) return {};
  const TListCell& cell = rows[r][c];
  switch (role) {
    case Qt::DisplayRole:
      return qt_text(cell.text.c_str());
    case Qt::ToolTipRole:
      if (cell.tip.empty()) return {};
      return qt_text(cell.tip.c_str());
    // Numeric columns compare as numbers, so 9 comes before 10, and text compares without regard
    // to case. The filter does not use this role: the proxy matches its default, the display text.
    case kSortRole:
      if (columns[c].numeric) return cell.number;
      return qt_text(cell.text.c_str()).toCaseFolded();
    case Qt::TextAlignmentRole:
      return columns[c].numeric ? int(Qt::AlignRight | Qt::AlignVCenter)
                                : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TQtListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
    return {};
  const auto& columns = panel_.Columns();
  if (section < 0 || static_cast<std::size_t>(section) >= columns.size()) return {};
  const TListColumn& column = columns[static_cast<std::size_t>(section)];
  if (role == Qt::ToolTipRole) return column.tip.empty() ? QVariant() : qt_text(column.tip.c_str());
  return qt_text(column.title.c_str());
}

// The model keeps no copy of the rows, so a reset only makes the proxy and the table read the
// panel again.
void TQtListModel::Reset() {
  beginResetModel();
  endResetModel();
}

TQtListDock::TQtListDock(TListPanel& panel, QWidget* parent)
    : QDockWidget(qt_text(panel.Title().c_str()), parent), panel_(panel) {
  // QMainWindow tells docks apart by object name when it saves and restores its state, so panels
  // of one window need different titles, and a state saved under another title does not place this
  // dock.
  setObjectName(QStringLiteral("panel:") + qt_text(panel.Title().c_str()));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  filter_ = new QLineEdit(body);
  filter_->setPlaceholderText(QStringLiteral("Filter"));
  filter_->setClearButtonEnabled(true);
  // The status beside the filter box, so that it comes and goes without
  // moving the table.
  auto* top = new QHBoxLayout;
  top->addWidget(filter_, 1);
  status_ = new QLabel(body);
  status_->setObjectName(QStringLiteral("status"));
  top->addWidget(status_);
  layout->addLayout(top);

  model_ = new TQtListModel(panel_, this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(TQtListModel::kSortRole);
  sorted_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  sorted_->setFilterKeyColumn(-1);  // any column
  sorted_->setDynamicSortFilter(true);
  // The typed text is matched literally: '*' or '.' has no special meaning.
  connect(filter_, &QLineEdit::textChanged, sorted_, &QSortFilterProxyModel::setFilterFixedString);

  table_ = new QTableView(body);
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  // Columns laid out by the panel's width: each as wide as its title and its
  // cells among the first rows while there is room, those that give way
  // narrowing and hiding first when there is not.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The viewport is watched, not the dock, because a scroll bar that comes or goes changes the
  // room for columns while the dock keeps its size.
  table_->viewport()->installEventFilter(this);
  table_->horizontalHeader()->setHighlightSections(false);
  connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    const int row = PanelRow(index.row());
    if (row >= 0) panel_.Activate(static_cast<std::size_t>(row));
  });
  layout->addWidget(table_, 1);

  note_ = new QLabel(body);
  note_->setWordWrap(true);
  layout->addWidget(note_);
  setWidget(body);

  // Closed with its own button, or brought back: the panel hears of it.
  connect(toggleViewAction(), &QAction::toggled, this,
          [this](bool shown) { panel_.ShownByUser(shown); });
  setVisible(panel_.IsShown());
  // Attached last, when the widgets that RowsChanged and StatusChanged write to exist.
  panel_.Attach(this);
  attached_ = true;
}

TQtListDock::~TQtListDock() {
  Detach();
}

// Runs when the window is taken down and again from the destructor; attached_ makes the second
// call do nothing. The toggle action is disconnected so that a dock hidden during the teardown
// does not reach the panel as closed by the user.
void TQtListDock::Detach() {
  if (!attached_) return;
  attached_ = false;
  toggleViewAction()->disconnect(this);
  panel_.Attach(nullptr);
}

// Undoes sorting and filtering. A table row out of range gives an invalid index, and so -1.
int TQtListDock::PanelRow(int tableRow) const {
  const QModelIndex source = sorted_->mapToSource(sorted_->index(tableRow, 0));
  return source.isValid() ? source.row() : -1;
}

void TQtListDock::RowsChanged() {
  // The order matters: the model is reset to the new rows, their needs are measured, and only then
  // are the columns fitted to those needs.
  model_->Reset();
  needs_ = ColumnNeeds();
  FitColumns();
  note_->setText(qt_text(panel_.Note().c_str()));
  note_->setVisible(!panel_.Note().empty());
}

void TQtListDock::StatusChanged() {
  status_->setText(qt_text(panel_.Status().c_str()));
}

// Measures one need per column, in the panel's column order. The natural width starts at the
// title's and grows to the widest cell looked at: with a title needing 60 pixels and a cell text
// of 100, it becomes 100 + 12 = 112.
std::vector<TColumnNeed> TQtListDock::ColumnNeeds() const {
  const QFontMetrics fm = table_->fontMetrics();
  const QHeaderView* header = table_->horizontalHeader();
  const QFontMetrics titles = header->fontMetrics();
  constexpr int kPadding = 12;  // cell margins
  const auto& columns = panel_.Columns();
  const auto& rows = panel_.Rows();
  std::vector<TColumnNeed> needs(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) {
    TColumnNeed& need = needs[c];
    // The title within the header's margins (a hidden section has no size
    // hint); the sort mark, on one column only, may cover its end.
    need.least = titles.horizontalAdvance(qt_text(columns[c].title.c_str())) + kPadding +
                 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
    need.natural = need.least;
    need.stretch = columns[c].stretch;
    need.yields = columns[c].yields;
    need.giveWay = columns[c].giveWay;
    need.hidden = columns[c].hidden;
    // The stretching column is the one worth reading: room for a name of
    // kStretchLetters letters, also before the rows have come.
    if (need.stretch)
      need.natural = fm.horizontalAdvance(QString(kStretchLetters, QLatin1Char('n'))) + kPadding;
    // Such a column keeps the width set so far, however long its cells are.
    if (columns[c].titleWide) continue;
    // The limit bounds the cost of measuring long lists; a wider cell further down does not widen
    // its column.
    for (std::size_t r = 0; r < rows.size() && r < kRowsLooked; ++r)
      if (c < rows[r].size())
        need.natural = std::max(need.natural,
                                fm.horizontalAdvance(qt_text(rows[r][c].text.c_str())) + kPadding);
  }
  return needs;
}

int TQtListDock::Chrome() const {
  // Room for the scroll bar and the frames.
  return table_->verticalScrollBar()->sizeHint().width() + 4 * table_->frameWidth() + 12;
}

// Measures afresh instead of reading needs_, which is empty until the rows or a first fit have
// filled it.
int TQtListDock::NaturalWidth() const {
  int width = 0;
  for (const TColumnNeed& need : ColumnNeeds())
    if (!need.hidden) width += need.natural;
  return width + Chrome();
}

int TQtListDock::LeastWidth() const {
  int width = 0;
  // With columns of natural widths 150 and 80, the second one yielding, this adds up 150 where
  // NaturalWidth adds up 230; both then add Chrome.
  for (const TColumnNeed& need : ColumnNeeds())
    if (!need.yields && !need.hidden) width += need.natural;
  return width + Chrome();
}

void TQtListDock::FitColumns() {
  // Widths are matched to columns by position, so needs measured for another number of columns, or
  // not yet at all, are replaced first.
  if (needs_.size() != panel_.Columns().size()) needs_ = ColumnNeeds();
  QHeaderView* header = table_->horizontalHeader();
  const std::vector<int> widths = fit_columns(needs_, table_->viewport()->width());
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int section = static_cast<int>(c);
    // A fitted width of 0 means there is no room for the column. One that has room again is shown
    // before it gets its width.
    header->setSectionHidden(section, widths[c] == 0);
    if (widths[c] > 0) header->resizeSection(section, widths[c]);
  }
}

bool TQtListDock::eventFilter(QObject* watched, QEvent* event) {
  // The event is still passed on, so the table handles its own resize as well.
  if (watched == table_->viewport() && event->type() == QEvent::Resize) FitColumns();
  return QDockWidget::eventFilter(watched, event);
}

void TQtListDock::ShownChanged() {
  setVisible(panel_.IsShown());
}
