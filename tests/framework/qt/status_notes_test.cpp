// Boxes that only confirm success appear in the status bar and the message
// log; errors and questions stay boxes; the log's setting brings the boxes
// back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStatusBar>

#include "framework/message_box.h"
#include "framework/qt/qt_fixture.h"
#include "framework/qt/qt_main_window.h"
#include "framework/qt/qt_message_log.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "ui/my_app.h"

namespace {

class StatusNotes : public QtWindowTest {
 protected:
  StatusNotes() {
    pool.write("SETUP.QVS", standard_setup());
    app.InitMainWindow();
    qt.CreateMainWindow(*app.GetMainWindow());
    window = static_cast<TMyWindow*>(app.GetMainWindow()->GetClientWindow());
    std::snprintf(window->first_name, sizeof window->first_name, "%s", "Ada");
    // A whole bracket: nothing for the checks before a save to ask about.
    first_team_bracket(window->team_picks);
  }
  ~StatusNotes() override { qt.DestroyMainWindow(); }
  TMyApp app;
  TMyWindow* window = nullptr;
};

TEST_F(StatusNotes, ASaveIsConfirmedInTheStatusBarAndTheLog) {
  window->CmFileSave();
  EXPECT_TRUE(qt.messages.empty());
  EXPECT_EQ(qt.FrameWindow()->statusBar()->currentMessage().toStdString(),
            "Data was saved in file >>ENTRY000.QVR<<");
  window->CmViewMessageLog();
  ASSERT_NE(qt.MessageLog(), nullptr);
  ASSERT_EQ(qt.Notes().size(), 1);
  EXPECT_TRUE(qt.Notes()[0].endsWith("File Saved OK: Data was saved in file >>ENTRY000.QVR<<"));

  // Questions and errors stay boxes.
  qt.answers = {IDCANCEL};
  window->CmFileSave();
  ASSERT_EQ(qt.messages.size(), 1u);
  EXPECT_EQ(qt.messages[0].caption, "Save Method");
  window->CmScoreBegin();
  EXPECT_EQ(qt.messages.back().caption, "File Error");
}

TEST_F(StatusNotes, TheLogsSettingBringsTheBoxesBack) {
  window->CmViewMessageLog();
  qt.MessageLog()->BoxesSetting()->setChecked(true);
  window->CmFileSave();
  ASSERT_EQ(qt.messages.size(), 1u);
  EXPECT_EQ(qt.messages[0].caption, "File Saved OK");
  EXPECT_TRUE(qt.Notes().isEmpty());
  qt.MessageLog()->BoxesSetting()->setChecked(false);
}

}  // namespace
