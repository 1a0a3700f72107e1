// The desktop window under the offscreen platform: its menu, clicks on the
// bracket, the close query, and a screenshot of the demo pool.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "framework/qt/qt_fixture.h"
#include "ui/my_window.h"

namespace {

struct MenuItem {
  std::string text;
  int id;
};
struct Popup {
  std::string text;
  std::vector<MenuItem> items;
};

const std::vector<Popup> kExpectedMenu = {
    {"&File", {{"&New", 201}, {"&Open", 202}, {"&Save", 203}, {"&Print", 209}, {"&Exit", 208}}},
    {"&Scoring", {{"&Load Key", 205}, {"&Save Key", 206}, {"&Begin", 207}, {"&Print Score", 210},
                  {"&Chances...", 211}}},
    {"&Pool",
     {{"&New Pool...", 230}, {"&Open Pool...", 231}, {"&Recent Pools...", 232}, {"&Teams...", 233}}},
    {"&Help", {{"&About", 204}}},
};

void press(QWidget* widget, int x, int y, Qt::MouseButton button) {
  const QPointF pos(x, y);
  QMouseEvent event(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Pixels darker than mid grey: something was drawn there.
int dark_pixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++count;
  return count;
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
  EXPECT_EQ(frame->windowTitle().toStdString(), "Quorvane Pool");
  EXPECT_FALSE(frame->windowIcon().isNull());

  const QList<QAction*> popups = frame->menuBar()->actions();
  ASSERT_EQ(popups.size(), static_cast<qsizetype>(kExpectedMenu.size()));
  for (std::size_t p = 0; p < kExpectedMenu.size(); ++p) {
    SCOPED_TRACE(kExpectedMenu[p].text);
    EXPECT_EQ(popups[p]->text().toStdString(), kExpectedMenu[p].text);
    ASSERT_NE(popups[p]->menu(), nullptr);
    const QList<QAction*> items = popups[p]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(kExpectedMenu[p].items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->text().toStdString(), kExpectedMenu[p].items[i].text);
      EXPECT_EQ(items[i]->data().toInt(), kExpectedMenu[p].items[i].id);
      EXPECT_TRUE(items[i]->isEnabled());
      EXPECT_FALSE(items[i]->isCheckable());
      EXPECT_FALSE(items[i]->isSeparator());
    }
  }
}

TEST_F(BracketWindow, ClientAreaShowsTheWholeBracket) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  frame->show();
  EXPECT_GE(client->width(), 640);
  EXPECT_GE(client->height(), 440);
}

TEST_F(BracketWindow, LeftClickOnATeamAdvancesItAndRightClickRemovesThePick) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  press(client, 20, 15, Qt::LeftButton);  // team 0, left edge
  EXPECT_EQ(window->team_picks[0][0], 0);
  EXPECT_EQ(window->not_saved_data, 1);

  press(client, 600, 28, Qt::LeftButton);  // team 33, right edge, row 1
  EXPECT_EQ(window->team_picks[0][16], 33);

  press(client, 100, 20, Qt::RightButton);  // the pick of round 0 slot 0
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

TEST_F(BracketWindow, ClosingWithUnsavedEditsAsksAndNoKeepsTheWindow) {
  pool.write("SETUP.QVS", standard_setup());
  open_window();
  frame->show();
  window->not_saved_data = 1;
  qt.answers = {IDNO};
  EXPECT_FALSE(frame->close());
  EXPECT_TRUE(frame->isVisible());
  ASSERT_EQ(qt.messages.size(), 1u);
  EXPECT_EQ(qt.messages[0].text, "There are unsaved edits. Do you want to continue?");
  EXPECT_EQ(qt.messages[0].type, MB_YESNO | MB_ICONQUESTION);

  qt.answers = {IDYES};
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
