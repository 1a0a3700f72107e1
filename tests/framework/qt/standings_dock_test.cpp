// The standings panel docked beside the bracket: its rows on a small pool
// with two contestants of the same names and an incomplete bracket, sorting
// by a column, the filter box, a double click, and a change on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <string>
#include <vector>

#include "framework/message_box.h"
#include "framework/qt/qt_dock_fit.h"
#include "framework/qt/qt_fixture.h"
#include "framework/qt/qt_list_dock.h"
#include "framework/qt/qt_main_window.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "ui/command_ids.h"
#include "ui/my_app.h"
#include "ui/standings_panel.h"
#include "ui/standings_texts.h"

namespace {

class StandingsDock : public QtWindowTest {
 protected:
  StandingsDock() {
    pool.write("SETUP.QVS", standard_setup());
    TPicks key, good, other, incomplete;
    first_team_key(key, 1);
    write_key(pool, key);
    first_team_bracket(good);
    varied_bracket(other, 3);
    first_team_bracket(incomplete);
    for (int r = 3; r < kRounds; ++r)
      for (int j = 0; j < kSlots; ++j) incomplete[r][j] = -1;
    write_entry(pool, "ENTRY000.QVR", "SMITH", "ANN", good);
    write_entry(pool, "ENTRY001.QVR", "SMITH", "ANN", other);
    write_entry(pool, "ENTRY002.QVR", "COLE", "CY", incomplete);
    app.InitMainWindow();
    qt.CreateMainWindow(*app.GetMainWindow());
    frame = qt.FrameWindow();
    window = static_cast<TMyWindow*>(app.GetMainWindow()->GetClientWindow());
    dock = frame->Docks().at(0);
    table = dock->Table();
    wait_for_rows();
  }
  ~StandingsDock() override { qt.DestroyMainWindow(); }

  // The column's texts top to bottom as the table shows them.
  std::vector<std::string> shown(int column) const {
    std::vector<std::string> out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
      out.push_back(table->model()->index(r, column).data().toString().toStdString());
    return out;
  }

  // The panel's status beside the filter box says so.
  bool updating() const {
    const auto* status = dock->findChild<QLabel*>(QStringLiteral("status"));
    return status && status->text() == QStringLiteral("Updating...");
  }
  // Lets the event loop run until the figures worked out elsewhere are shown.
  void wait_for_rows() const {
    QElapsedTimer clock;
    clock.start();
    while (updating() && clock.elapsed() < 10000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(updating());
  }

  TMyApp app;
  TQtFrameWindow* frame = nullptr;
  TMyWindow* window = nullptr;
  TQtListDock* dock = nullptr;
  QTableView* table = nullptr;
};

TEST_F(StandingsDock, ShowsEveryEntryAndSortsByAnyColumn) {
  EXPECT_FALSE(dock->isHidden());
  EXPECT_EQ(dock->windowTitle().toStdString(), "Standings");
  EXPECT_EQ(shown(1), (std::vector<std::string>{"COLE, CY", "SMITH, ANN", "SMITH, ANN"}));
  EXPECT_EQ(shown(2), (std::vector<std::string>{"ENTRY002.QVR", "ENTRY000.QVR", "ENTRY001.QVR"}));
  EXPECT_EQ(shown(kStandingsEmpty), (std::vector<std::string>{"7", "", ""}));

  // By total, lowest first: numbers, not texts.
  table->sortByColumn(3, Qt::AscendingOrder);
  EXPECT_EQ(shown(2).front(), "ENTRY001.QVR");
  // By empty picks, most first.
  table->sortByColumn(kStandingsEmpty, Qt::DescendingOrder);
  EXPECT_EQ(shown(2).front(), "ENTRY002.QVR");
  // By name: the two of the same names stay apart by their files.
  table->sortByColumn(1, Qt::AscendingOrder);
  EXPECT_EQ(shown(1).front(), "COLE, CY");

  dock->Filter()->setText("smith");
  EXPECT_EQ(shown(2).size(), 2u);
  dock->Filter()->setText("entry002");
  EXPECT_EQ(shown(2), std::vector<std::string>{"ENTRY002.QVR"});
  dock->Filter()->clear();
  EXPECT_EQ(shown(2).size(), 3u);
}

TEST_F(StandingsDock, ADoubleClickOpensTheRowsEntry) {
  table->sortByColumn(2, Qt::DescendingOrder);  // ENTRY002 first
  const QModelIndex first = table->model()->index(0, 1);
  emit table->doubleClicked(first);
  EXPECT_STREQ(window->last_file_name, "ENTRY002.QVR");
  EXPECT_STREQ(window->last_name, "COLE");
  // The confirmation went to the status bar, not into a box.
  EXPECT_TRUE(qt.messages.empty());
  ASSERT_FALSE(qt.Notes().isEmpty());
  EXPECT_TRUE(qt.Notes().back().contains("Data was read from file >>"));
}

TEST_F(StandingsDock, ClosedAndBroughtBackFromTheViewMenu) {
  frame->show();
  dock->close();
  EXPECT_FALSE(window->StandingsPanel().Panel().IsShown());
  window->HandleCommand(CM_VIEWSTANDINGS);
  EXPECT_FALSE(dock->isHidden());
  EXPECT_TRUE(window->StandingsPanel().Panel().IsShown());
}

// A refresh leaves the reading and the playing out to a worker: it returns
// with the rows as they were, marked as updating, and the event loop shows the
// new ones once they are ready.
TEST_F(StandingsDock, ARefreshShowsTheNewRowsWhenReadyAndMarksThePanelMeanwhile) {
  ASSERT_EQ(shown(2).size(), 3u);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY007.QVR", "NEW", "NED", p);
  window->refresh_standings();
  EXPECT_TRUE(updating());
  EXPECT_EQ(shown(2).size(), 3u);
  window->refresh_standings();  // again before the first is done: one answer
  wait_for_rows();
  EXPECT_EQ(shown(2).size(), 4u);
  EXPECT_EQ(window->StandingsPanel().Files().size(), 4u);
  EXPECT_EQ(window->StandingsPanel().Panel().Note().rfind("Entries: 4,", 0), 0u);
}

// A file written by another program (or copied in) shows once the folder has
// been quiet a moment.
TEST_F(StandingsDock, FollowsChangesOfThePoolFolder) {
  ASSERT_EQ(shown(2).size(), 3u);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY007.QVR", "NEW", "NED", p);
  QElapsedTimer clock;
  clock.start();
  while (shown(2).size() < 4 && clock.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(shown(2).size(), 4u);
}

}  // namespace

namespace {

// A narrow panel gives up Empty and then Entry before the names: the Name
// column keeps what its names need, and gets back what the hidden ones leave.
TEST_F(StandingsDock, ANarrowPanelHidesEntryAndEmptyBeforeTheNameNarrows) {
  QHeaderView* header = table->horizontalHeader();
  frame->show();
  frame->resize(1500, 700);
  auto width_dock = [&](int width) {
    frame->resizeDocks({dock}, {width}, Qt::Horizontal);
    QApplication::processEvents();
  };
  width_dock(dock->NaturalWidth() + 40);
  const auto& columns = window->StandingsPanel().Panel().Columns();
  for (int c = 0; c < header->count(); ++c)
    EXPECT_EQ(header->isSectionHidden(c), columns[static_cast<std::size_t>(c)].hidden) << c;

  width_dock(dock->LeastWidth());
  EXPECT_TRUE(header->isSectionHidden(2));                // Entry
  EXPECT_TRUE(header->isSectionHidden(kStandingsEmpty));  // Empty
  EXPECT_GE(header->sectionSize(1), table->fontMetrics().horizontalAdvance("SMITH, ANN"));
  EXPECT_LT(dock->LeastWidth(), dock->NaturalWidth());
}

}  // namespace

namespace {

// The chances follow the standings: the status says so meanwhile, then the
// chance columns fill in, and a "No" says why on hover.
TEST_F(StandingsDock, TheChancesFollowTheStandingsAndANoSaysWhyOnHover) {
  const auto* status = dock->findChild<QLabel*>(QStringLiteral("status"));
  QElapsedTimer clock;
  clock.start();
  // The chance columns are filled once the first pass is done; a pass over
  // every outcome may follow.
  const auto first_pass_done = [&] {
    return status->text().isEmpty() || status->text() == QString::fromUtf8(kStatusEveryOutcome);
  };
  while (!first_pass_done() && clock.elapsed() < 20000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(first_pass_done());
  const std::vector<std::string> chances = shown(kStandingsFirst);
  ASSERT_EQ(chances.size(), 3u);
  for (const std::string& c : chances) EXPECT_NE(c.find('%'), std::string::npos) << c;
  EXPECT_FALSE(chances[0].empty());
  const QAbstractItemModel* model = table->model();
  EXPECT_TRUE(model->headerData(kStandingsFirst, Qt::Horizontal, Qt::ToolTipRole)
                  .toString()
                  .contains(QStringLiteral("alone or tied")));
  bool no = false;
  for (int r = 0; r < model->rowCount(); ++r) {
    const QModelIndex cell = model->index(r, kStandingsCanWin);
    if (cell.data().toString() != QStringLiteral("No")) continue;
    no = true;
    EXPECT_FALSE(cell.data(Qt::ToolTipRole).toString().isEmpty());
  }
  EXPECT_TRUE(no);
  // No pool that pays out: no Payout column.
  EXPECT_TRUE(table->horizontalHeader()->isSectionHidden(kStandingsPayout));
}

}  // namespace

namespace {

void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A floating panel stands at the screen's right edge, clear of the bracket's
// final where that leaves it a readable width, and no wider than its columns.
TEST(FloatingPanel, StandsClearOfTheFinalWhereThereIsRoom) {
  const QRect laptop(0, 0, 1000, 650);
  const struct {
    int finalRight, natural, width;
    bool clear;
  } kCases[] = {
      {594, 520, 405, true},   // 1000x650: the final's right edge at 594
      {594, 350, 350, true},   // the columns need less
      {800, 520, 300, false},  // little room: narrow, but readable
      {800, 250, 250, false},
  };
  for (const auto& c : kCases) {
    const int w = floating_width(laptop, c.finalRight, c.natural);
    EXPECT_EQ(w, c.width) << c.finalRight << " " << c.natural;
    const QRect place = floating_place(laptop, QRect(25, 40, 950, 590), w);
    EXPECT_EQ(place.right(), laptop.right());
    EXPECT_EQ(place.height(), 590);
    EXPECT_EQ(place.left() > c.finalRight, c.clear) << c.finalRight << " " << c.natural;
  }
}

// Too narrow for the bracket and the panel's columns that do not give way,
// the panel floats at the screen's right edge; widened, it docks again. One
// the user docks again meanwhile stays docked.
TEST_F(StandingsDock, ANarrowWindowFloatsThePanelAndAWideOneDocksItAgain) {
  frame->show();
  frame->resize(1500, 700);
  settle();
  EXPECT_FALSE(dock->isFloating());
  frame->resize(500 + dock->LeastWidth(), 700);
  settle();
  ASSERT_TRUE(dock->isFloating());
  EXPECT_TRUE(frame->screen()->availableGeometry().contains(dock->geometry()));
  frame->resize(1500, 700);
  settle();
  EXPECT_FALSE(dock->isFloating());

  frame->resize(500 + dock->LeastWidth(), 700);
  settle();
  ASSERT_TRUE(dock->isFloating());
  dock->setFloating(false);  // as a double click on its title does
  frame->resize(490 + dock->LeastWidth(), 700);
  settle();
  EXPECT_FALSE(dock->isFloating());
}

}  // namespace
