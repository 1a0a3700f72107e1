// The desktop window under the offscreen platform: its menu, clicks on the
// bracket, the close query, and a screenshot of the demo pool.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QHelpEvent>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "framework/qt/qt_dock_fit.h"
#include "framework/qt/qt_fixture.h"
#include "framework/qt/qt_list_dock.h"
#include "framework/qt/qt_main_window.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "ui/command_ids.h"
#include "ui/my_app.h"
#include "ui/standings_panel.h"

namespace {

struct MenuItem {
  std::string text;  // empty: a separator
  int id = 0;
  // The desktop's standard key, or a plain key (made once Qt runs).
  QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
  bool checkable = false;
  int plainKey = 0;
  QKeySequence Key() const {
    if (plainKey) return QKeySequence(plainKey);
    return standard == QKeySequence::UnknownKey ? QKeySequence() : QKeySequence(standard);
  }
};
struct Popup {
  std::string text;
  std::vector<MenuItem> items;
};

const std::vector<Popup> kExpectedMenu = {
    {"&File",
     {{"&New", 201, QKeySequence::New},
      {"&Open...", 202, QKeySequence::Open},
      {"&Save", 203, QKeySequence::Save},
      {},
      {"Print Pre&view...", 212},
      {"&Print...", 209, QKeySequence::Print},
      {},
      {"Export Entries as &CSV...", 254},
      {"Export S&tandings Page...", 280},
      {},
      {"&Exit", 208, QKeySequence::Quit}}},
    {"&Edit", {{"&Undo", 250, QKeySequence::Undo}, {"&Redo", 251}}},
    {"&Scoring",
     {{"&Load Key", 205},
      {"&Save Key", 206},
      {"Key &History...", 240},
      {},
      {"&Begin", 207, QKeySequence::UnknownKey, false, Qt::Key_F5},
      {"Print Pre&view...", 213},
      {"&Print Score...", 210},
      {"&Chances...", 211},
      {"&Final Four...", 256}}},
    {"&Pool",
     {{"&New Pool...", 230},
      {"&Open Pool...", 231},
      {"&Recent Pools", 232},
      {"&Teams...", 233},
      {"R&ules...", 255},
      {},
      {"&Import Entries...", 253},
      {"Export Entry &Form...", 257},
      {"&Delete Entry...", 252},
      {},
      {"&Lock Entries", 290},
      {"&Unlock Entries...", 291}}},
    {"&View",
     {{"&Standings Panel", 214, QKeySequence::UnknownKey, true},
      {"&Marks Against the Key", 215, QKeySequence::UnknownKey, true},
      {"Message &Log", 216},
      {},
      {"&What If", 270, QKeySequence::UnknownKey, true, (Qt::CTRL | Qt::Key_W).toCombined()},
      {"&Reset What If", 271},
      {"&Favourites Win the Rest", 273},
      {"This &Entry's Picks Win the Rest...", 274},
      {"&Apply to Key", 272}}},
    {"&Help", {{"&How to Run a Pool", 217}, {"&About", 204}}},
};

// Pixels darker than mid grey: something was drawn there.
int dark_pixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++count;
  return count;
}

// Where a logical point of the bracket lies in the client at its size: the
// 640 by 440 field scaled by one factor, the largest that fits, and centred.
QPointF scaled(const QWidget* client, double x, double y) {
  const double f = std::min(client->width() / 640.0, client->height() / 440.0);
  return QPointF((client->width() - 640 * f) / 2 + x * f, (client->height() - 440 * f) / 2 + y * f);
}

void press_at(QWidget* client, double x, double y, Qt::MouseButton button) {
  const QPointF pos = scaled(client, x, y);
  QMouseEvent event(QEvent::MouseButtonPress, pos, client->mapToGlobal(pos), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(client, &event);
}

class BracketWindow : public QtWindowTest {
 protected:
  void open_window() {
    app.InitMainWindow();
    frame = qt.CreateMainWindow(*app.GetMainWindow());
    window = static_cast<TMyWindow*>(app.GetMainWindow()->GetClientWindow());
    client = frame->centralWidget();
  }
  ~BracketWindow() override { qt.DestroyMainWindow(); }

  TMyApp app;
  QMainWindow* frame = nullptr;
  TMyWindow* window = nullptr;
  QWidget* client = nullptr;
};

TEST_F(BracketWindow, FrameHasTitleIconAndTheCommandsMenu) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  EXPECT_EQ(frame->windowTitle().toStdString(), "New entry[*] - Quorvane Pool");
  EXPECT_FALSE(frame->windowIcon().isNull());

  const QList<QAction*> popups = frame->menuBar()->actions();
  ASSERT_EQ(popups.size(), static_cast<qsizetype>(kExpectedMenu.size()));
  for (std::size_t p = 0; p < kExpectedMenu.size(); ++p) {
    SCOPED_TRACE(kExpectedMenu[p].text);
    EXPECT_EQ(popups[p]->text().toStdString(), kExpectedMenu[p].text);
    ASSERT_NE(popups[p]->menu(), nullptr);
    const QList<QAction*> items = popups[p]->menu()->actions();
    ASSERT_EQ(static_cast<std::size_t>(items.size()), kExpectedMenu[p].items.size());
    for (std::size_t i = 0; i < kExpectedMenu[p].items.size(); ++i) {
      const MenuItem& want = kExpectedMenu[p].items[i];
      SCOPED_TRACE(want.text);
      EXPECT_EQ(items[i]->isSeparator(), want.text.empty());
      if (want.text.empty()) continue;
      EXPECT_EQ(items[i]->text().toStdString(), want.text);
      EXPECT_EQ(items[i]->data().toInt(), want.id);
      // The desktop's standard keys, shown beside the items.
      if (want.id == CM_EDITREDO) {
        EXPECT_EQ(items[i]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
      } else {
        EXPECT_EQ(items[i]->shortcut(), want.Key());
      }
      // Nothing to undo or redo yet in a new window.
      const bool edit = want.id == CM_EDITUNDO || want.id == CM_EDITREDO;
      // Nor anything of What If while it is off.
      const bool what_if = want.id >= CM_WHATIFRESET && want.id <= CM_WHATIFENTRYPICKS;
      EXPECT_EQ(items[i]->isEnabled(), !edit && !what_if);
      EXPECT_EQ(items[i]->isCheckable(), want.checkable);
    }
  }
}

// Pool/Recent Pools is a submenu built from the pools remembered each time
// it opens; choosing one opens that pool.
TEST_F(BracketWindow, RecentPoolsIsASubmenuBuiltAsItOpens) {
  pool.write("SETUP.QVS", standard_setup());
  std::filesystem::create_directory(pool.path("next"));
  pool.write("next/SETUP.QVS", standard_setup());
  open_window();
  QMenu* recent = nullptr;
  for (QAction* popup : frame->menuBar()->actions())
    for (QAction* a : popup->menu()->actions())
      if (a->data().toInt() == CM_POOLRECENT) recent = a->menu();
  ASSERT_NE(recent, nullptr);
  SetSetting("pools/recent", "");
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions()[0]->text().toStdString(), "No pool has been opened yet.");
  EXPECT_FALSE(recent->actions()[0]->isEnabled());

  SetSetting("pools/recent", pool.path("next") + "\n" + pool.dir() + "\n");
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions()[1]->text().toStdString(), "&2 " + pool.dir());
  recent->actions()[0]->trigger();
  EXPECT_EQ(std::string(window->working_dir), pool.path("next"));
}

// The first window takes about 80% of the screen's height; the size it was
// left at is the next start's.
TEST_F(BracketWindow, FirstWindowFillsMostOfTheScreenAndItsSizeIsRemembered) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  const QRect avail = frame->screen()->availableGeometry();
  EXPECT_NEAR(frame->height(), avail.height() * 0.8, avail.height() * 0.05);
  EXPECT_LE(frame->width(), avail.width());
  frame->show();
  frame->resize(700, 500);
  QCoreApplication::processEvents();
  qt.DestroyMainWindow();
  frame = qt.CreateMainWindow(*app.GetMainWindow());
  EXPECT_EQ(frame->size(), QSize(700, 500));
}

// A size kept on a larger screen (1600 by 1000, then a laptop) is not
// restored off the screen: the window starts as on a first run.
TEST_F(BracketWindow, ASizeKeptOnALargerScreenFitsThisOne) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  const QRect avail = frame->screen()->availableGeometry();
  frame->show();
  frame->setGeometry(QRect(avail.topLeft() + QPoint(40, 40), avail.size() + QSize(320, 280)));
  QCoreApplication::processEvents();
  qt.DestroyMainWindow();
  frame = qt.CreateMainWindow(*app.GetMainWindow());
  EXPECT_TRUE(avail.contains(frame->geometry()))
      << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->geometry().width()
      << "x" << frame->geometry().height();
  EXPECT_NEAR(frame->height(), avail.height() * 0.8, avail.height() * 0.05);
}

// A size that fits the screen but was left partly off it is kept and moved
// inside; so is a floating panel.
TEST_F(BracketWindow, AKeptWindowAndAFloatingPanelAreBroughtInsideTheScreen) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  const QRect avail = frame->screen()->availableGeometry();
  frame->show();
  const QSize size(avail.width() * 3 / 4, avail.height() * 3 / 4);
  frame->setGeometry(QRect(avail.topLeft() + QPoint(avail.width() - 100, 40), size));
  auto* dock = static_cast<TQtFrameWindow*>(frame)->Docks().at(0);
  dock->setFloating(true);
  dock->setGeometry(QRect(avail.bottomRight() - QPoint(50, 50), QSize(300, 400)));
  QCoreApplication::processEvents();
  qt.DestroyMainWindow();
  frame = qt.CreateMainWindow(*app.GetMainWindow());
  EXPECT_EQ(frame->size(), size);
  EXPECT_TRUE(avail.contains(frame->geometry()));
  dock = static_cast<TQtFrameWindow*>(frame)->Docks().at(0);
  EXPECT_TRUE(dock->isFloating());
  EXPECT_TRUE(avail.contains(dock->geometry()));
}

// A maximised window comes back maximised; restored, it takes the size it
// was kept at (on a larger screen) inside this one.
TEST_F(BracketWindow, AMaximisedWindowsRestoredSizeIsBroughtInsideTheScreen) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  const QRect avail = frame->screen()->availableGeometry();
  frame->show();
  frame->setGeometry(QRect(avail.topLeft() + QPoint(200, 100), avail.size() + QSize(320, 280)));
  frame->showMaximized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(frame->isMaximized());
  ASSERT_FALSE(avail.contains(frame->normalGeometry()));
  qt.DestroyMainWindow();
  frame = qt.CreateMainWindow(*app.GetMainWindow());
  EXPECT_TRUE(frame->isMaximized());
  frame->show();
  frame->showNormal();
  QCoreApplication::processEvents();
  EXPECT_TRUE(avail.contains(frame->geometry()))
      << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->geometry().width()
      << "x" << frame->geometry().height() << " in " << avail.width() << "x" << avail.height();
}

// A panel left floating docks again where the window it opens in has room
// for it beside the bracket, and stays floating where it has not.
TEST_F(BracketWindow, AFloatingPanelIsKeptDockedWhereTheWindowHasRoom) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  auto* qframe = static_cast<TQtFrameWindow*>(frame);
  auto* dock = qframe->Docks().at(0);
  const int least = dock->LeastWidth();
  frame->show();
  frame->resize(kBracketLeastWidth + least + 100, 500);
  dock->setFloating(true);
  QCoreApplication::processEvents();
  qframe->DockKeptPanels();
  EXPECT_FALSE(dock->isFloating());
  dock->setFloating(true);
  frame->resize(kBracketLeastWidth + least - 100, 500);
  QCoreApplication::processEvents();
  qframe->DockKeptPanels();
  EXPECT_TRUE(dock->isFloating());
  // It floated for want of room: widened, the window docks it.
  frame->resize(kBracketLeastWidth + least + kDockReturnMargin + 100, 500);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(dock->isFloating());
}

// The check marks of the View menu follow the window when the menu opens.
TEST_F(BracketWindow, ViewMenuChecksFollowThePanelAndTheMarks) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  QMenu* view = frame->menuBar()->actions()[4]->menu();
  auto checked = [&](int index) {
    emit view->aboutToShow();
    return view->actions()[index]->isChecked();
  };
  EXPECT_TRUE(checked(0));
  EXPECT_TRUE(checked(1));
  view->actions()[1]->trigger();
  EXPECT_FALSE(window->show_marks);
  EXPECT_FALSE(checked(1));
  view->actions()[0]->trigger();
  EXPECT_FALSE(window->StandingsPanel().Panel().IsShown());
  EXPECT_FALSE(checked(0));
}

// A key press reaches the command through the menu's shortcut.
TEST_F(BracketWindow, ShortcutKeysRunTheirCommands) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  window->team_picks[0][0] = 0;
  QTest::keySequence(frame, QKeySequence::New);  // File/New, nothing to ask
  EXPECT_EQ(window->team_picks[0][0], -1);
  QTest::keyClick(frame, Qt::Key_F5);  // Scoring/Begin: no key, so it says so
  ASSERT_FALSE(qt.messages.empty());
  EXPECT_EQ(qt.messages.back().text, "Could not open the results file");
}

// Ctrl+Z takes back a click, Ctrl+Shift+Z does it again; Edit/Undo and
// Redo are offered only while they can do something.
TEST_F(BracketWindow, UndoAndRedoKeysFollowTheClicks) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QAction* undo = static_cast<TQtFrameWindow*>(frame)->CommandAction(CM_EDITUNDO);
  QAction* redo = static_cast<TQtFrameWindow*>(frame)->CommandAction(CM_EDITREDO);
  ASSERT_TRUE(undo && redo);
  press_at(client, 20, 80, Qt::LeftButton);  // team 5 into round 0
  ASSERT_EQ(window->team_picks[0][2], 5);
  QCoreApplication::processEvents();
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window->team_picks[0][2], -1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
  EXPECT_EQ(frame->windowTitle().toStdString(), "New entry[*] - Quorvane Pool");
  EXPECT_FALSE(frame->isWindowModified());
  QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window->team_picks[0][2], 5);
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->isWindowModified());
}

// Ctrl+W turns What If on and off: the bracket on its own background, a
// click that decides an open game, and the tip of a game to be played next,
// worked out beside the event loop.
TEST_F(BracketWindow, WhatIfShowsItsBackgroundTakesClicksAndTipsTheNextGames) {
  pool.write("SETUP.QVS", standard_setup());
  TPicks key;
  first_team_key(key, 5);  // only the final open: team 0 against team 32
  write_key(pool, key);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "Ann", p);
  open_window();
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  const QColor blank = client->grab().toImage().pixelColor(scaled(client, 630, 3).toPoint());
  QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(window->what_if());
  QCoreApplication::processEvents();
  const QColor amber = client->grab().toImage().pixelColor(scaled(client, 630, 3).toPoint());
  EXPECT_NE(amber, blank);
  EXPECT_EQ(amber, QColor(255, 243, 205));

  // The tip over the final's upper team, once the guide is ready.
  const QPoint upper = scaled(client, window->xlineL[5] + 10, window->yline[5] - 5).toPoint();
  QHelpEvent help(QEvent::ToolTip, upper, client->mapToGlobal(upper));
  QApplication::sendEvent(client, &help);
  EXPECT_FALSE(QToolTip::text().isEmpty());  // being worked out, or ready
  QTRY_VERIFY_WITH_TIMEOUT(window->what_if_guide_ready(), 10000);
  QApplication::sendEvent(client, &help);
  EXPECT_EQ(QToolTip::text().toStdString(), "Team00: ADAMS 100% -> 100%");

  press_at(client, window->xlineL[5] + 10, window->yline[5] - 5, Qt::LeftButton);
  EXPECT_EQ(window->team_picks[5][0], 0);
  EXPECT_EQ(window->what_if_results(), 1);
  QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(window->what_if());
  EXPECT_EQ(window->team_picks[5][0], -1);
  EXPECT_EQ(pool.read("RESULT.QVR"), key_file_text(key));
}

// Keys pressed in the bracket reach the window: the arrows choose winners.
TEST_F(BracketWindow, ArrowKeysInTheBracketChooseWinners) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  client->setFocus();
  QTest::keyClick(client, Qt::Key_Down);
  QTest::keyClick(client, Qt::Key_Right);
  QTest::keyClick(client, Qt::Key_Left);
  EXPECT_EQ(window->team_picks[0][0], 1);
  EXPECT_EQ(window->team_picks[0][1], 2);
  EXPECT_EQ(window->key_game, 2);
}

// The title names the file and the contestant, or the key, and marks
// unsaved edits.
TEST_F(BracketWindow, TitleNamesTheBracketAndMarksUnsavedEdits) {
  copy_demo_pool();
  open_window();
  char entry[20] = "ENTRY002.QVR";
  ASSERT_EQ(window->OpenFile(entry, 0, ALG_QUIET), 1);
  QCoreApplication::processEvents();  // the title follows from the event loop
  EXPECT_EQ(frame->windowTitle().toStdString(),
            "ENTRY002.QVR - Bernard Worthington-Blakesly[*] - Quorvane Pool");
  EXPECT_FALSE(frame->isWindowModified());
  press_at(client, 20, 15, Qt::LeftButton);  // an edit
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->isWindowModified());

  char key[20];
  ASSERT_EQ(window->OpenFile(key, ALG_RESULT_KEY, ALG_QUIET), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->windowTitle().toStdString(), "RESULT.QVR - Result Key[*] - Quorvane Pool");
  EXPECT_FALSE(frame->isWindowModified());
}

TEST_F(BracketWindow, TheBracketFillsTheClientAtAnySize) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  const QSize sizes[] = {{400, 300}, {1280, 880}, {1500, 600}};
  for (const QSize& size : sizes) {
    client->resize(size);
    const QPointF topLeft = scaled(client, 0, 0), bottomRight = scaled(client, 640, 440);
    EXPECT_GE(topLeft.x(), 0);
    EXPECT_GE(topLeft.y(), 0);
    EXPECT_LE(bottomRight.x(), size.width() + 1e-9);
    EXPECT_LE(bottomRight.y(), size.height() + 1e-9);
    // It touches two opposite edges: nothing is left unused on both axes.
    EXPECT_TRUE(std::abs(topLeft.x()) < 1e-9 || std::abs(topLeft.y()) < 1e-9);
  }
}

// A click at the scaled position of team 37 (right edge, row 5, band x 570
// to 633, y 74 to 86) advances team 37 whatever the size of the window.
TEST_F(BracketWindow, ClicksAreMappedBackToTheBracketAtEverySize) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  const QSize sizes[] = {{400, 300}, {1280, 880}, {1500, 600}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width());
    window->clear_team_picks();
    client->resize(size);
    press_at(client, 601.5, 80, Qt::LeftButton);
    EXPECT_EQ(window->team_picks[0][18], 37);
    // Just right of the band: no hit.
    window->clear_team_picks();
    press_at(client, 635.5, 80, Qt::LeftButton);
    EXPECT_EQ(window->team_picks[0][18], -1);
  }
}

TEST_F(BracketWindow, LeftClickOnATeamAdvancesItAndRightClickRemovesThePick) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  client->resize(960, 660);
  press_at(client, 20, 15, Qt::LeftButton);  // team 0, left edge
  EXPECT_EQ(window->team_picks[0][0], 0);
  EXPECT_EQ(window->not_saved_data, 1);

  press_at(client, 600, 28, Qt::LeftButton);  // team 33, right edge, row 1
  EXPECT_EQ(window->team_picks[0][16], 33);

  press_at(client, 100, 20, Qt::RightButton);  // the pick of round 0 slot 0
  EXPECT_EQ(window->team_picks[0][0], -1);
  EXPECT_EQ(window->team_picks[0][16], 33);
}

TEST_F(BracketWindow, MenuActionRunsTheCommand) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  window->team_picks[0][0] = 1;
  std::snprintf(window->first_name, sizeof window->first_name, "%s", "Ada");
  QAction* newAction = frame->menuBar()->actions()[0]->menu()->actions()[0];
  ASSERT_EQ(newAction->data().toInt(), CM_FILENEW);
  newAction->trigger();
  EXPECT_EQ(window->team_picks[0][0], -1);
  EXPECT_STREQ(window->first_name, "");
  EXPECT_TRUE(qt.messages.empty());
}

TEST_F(BracketWindow, ClosingWithUnsavedEditsAsksAndCancelKeepsTheWindow) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  frame->show();
  window->not_saved_data = 1;
  EXPECT_FALSE(frame->close());  // the query closed: Cancel
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(qt.messages.empty());
  ASSERT_EQ(qt.choiceLog.size(), 1u);
  EXPECT_EQ(qt.choiceLog[0].rfind("There are unsaved edits. Do you want to continue?", 0), 0u);

  qt.choices = {1};  // Discard
  EXPECT_TRUE(frame->close());
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(BracketWindow, ClosingWithoutEditsAsksNothing) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  frame->show();
  EXPECT_TRUE(frame->close());
  EXPECT_TRUE(qt.messages.empty());
}

// Writes the window on the demo pool to the build folder for a person to look at.
TEST_F(BracketWindow, ScreenshotOfTheDemoPool) {
  copy_demo_pool();
  open_window();
  ASSERT_TRUE(qt.messages.empty()) << qt.messages[0].text;
  char entry[20] = "ENTRY002.QVR";
  ASSERT_EQ(window->OpenFile(entry, 0, ALG_QUIET), 1);
  frame->show();
  const QPixmap shot = frame->grab();
  const std::string file = build_dir() + "/bracket-window.png";
  ASSERT_TRUE(shot.save(QString::fromStdString(file)));
  const QImage image = client->grab().toImage();
  EXPECT_GT(dark_pixels(image), 3000);
  // The densest corner, three times enlarged, to judge the names' spacing.
  image.copy(0, 0, 220, 150)
      .scaled(660, 450, Qt::KeepAspectRatio, Qt::FastTransformation)
      .save(QString::fromStdString(build_dir() + "/bracket-window-detail.png"));

  char key[20];
  ASSERT_EQ(window->OpenFile(key, ALG_RESULT_KEY, ALG_QUIET), 1);
  ASSERT_TRUE(frame->grab().save(QString::fromStdString(build_dir() + "/bracket-window-key.png")));
}

}  // namespace
