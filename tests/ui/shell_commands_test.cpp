// Help/About, File/Exit, the close query and the application's frame.
#include <gtest/gtest.h>

#include "framework/message_box.h"
#include "ui/command_ids.h"
#include "ui/menu_resource.h"
#include "ui/my_app.h"
#include "ui/window_fixture.h"

namespace {

// Drives the window's commands and clicks directly, and checks the application's frame and menu.
// Ending the program shows up as a ProgramEnded exception, so a test can look at the exit status
// or carry on afterwards. Questions take their answers from pool.ui.choices, and one with nothing
// queued counts as cancelled.
TEST_F(WindowTest, AboutShowsTheCreditAndChangesNothing) {
  w().CmAbout();
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].caption, "About Quorvane");
  EXPECT_EQ(pool.ui.messages[0].type, MB_OK);
  EXPECT_EQ(pool.ui.messages[0].text.rfind("Quorvane Tournament Pool\nVersion " QV_VERSION, 0), 0u);
  EXPECT_EQ(w().not_saved_data, 0);
}

TEST_F(WindowTest, ExitWithoutEditsEndsAtOnceWithStatusZero) {
  try {
    w().CmFileExit();
    FAIL() << "the program went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_TRUE(pool.ui.messages.empty());
}

TEST_F(WindowTest, ExitWithEditsDeclinedGoesOn) {
  // An edit is needed first: without one, Exit ends the program and asks nothing.
  w().make_team_correction(0, 0, 0);
  EXPECT_NO_THROW(w().CmFileExit());  // the close query closed: Cancel
  ASSERT_EQ(pool.ui.choiceLog.size(), 1u);
  EXPECT_EQ(w().team_picks[0][0], 0);
  pool.ui.choices = {1};  // Discard
  EXPECT_THROW(w().CmFileExit(), ProgramEnded);
}

TEST_F(WindowTest, CommandsAndClicksGoThroughTheResponseTable) {
  EXPECT_TRUE(w().HandleCommand(CM_ABOUT));
  EXPECT_EQ(pool.ui.messages.size(), 1u);
  // An id without a handler is reported as false, not swallowed.
  EXPECT_FALSE(w().HandleCommand(299));
  EXPECT_TRUE(w().HandleLButtonDown(0, TPoint(20, 15)));
  EXPECT_EQ(w().team_picks[0][0], 0);
  // Both points belong to the first game: the left click picks team 0, the right click takes the
  // pick back to -1.
  EXPECT_TRUE(w().HandleRButtonDown(0, TPoint(100, 20)));
  EXPECT_EQ(w().team_picks[0][0], -1);
}

TEST(Application, FrameHasTitleMenuIconAndTheWindowAsClient) {
  TestPool pool;
  TMyApp app;
  app.InitMainWindow();
  TFrameWindow* frame = app.GetMainWindow();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Title(), "Quorvane Pool");
  EXPECT_EQ(frame->MenuName(), "COMMANDS");
  EXPECT_EQ(frame->IconId(), 1);
  EXPECT_NE(dynamic_cast<TMyWindow*>(frame->GetClientWindow()), nullptr);
  ASSERT_NE(FindMenuResource(frame->MenuName().c_str()), nullptr);
  EXPECT_EQ(FindMenuResource("NOSUCHMENU"), nullptr);
}

// Every command of the menu has a handler in the response table.
TEST_F(WindowTest, EveryMenuItemReachesAHandler) {
  // No TMyApp is made in this test, so it registers the menu itself before looking it up.
  register_menu_resources();
  const TMenuResource* menu = FindMenuResource("COMMANDS");
  ASSERT_NE(menu, nullptr);
  for (int p = 0; p < menu->count; ++p) {
    for (int i = 0; i < menu->popups[p].count; ++i) {
      const TMenuItemResource& item = menu->popups[p].items[i];
      if (!item.text) continue;  // a line between groups
      SCOPED_TRACE(item.text);
      if (item.submenu) {  // its items are the window's, built as it opens
        EXPECT_FALSE(w().DynamicMenu(item.id).empty.empty());
        continue;
      }
      bool handled = true;  // Exit ends the program inside its handler
      try {
        // If the handler throws, this assignment does not happen and handled stays true. The
        // commands share one window, so each meets the state left by those before it.
        handled = w().HandleCommand(item.id);
      } catch (const ProgramEnded&) {
      }
      EXPECT_TRUE(handled);
    }
  }
}

}  // namespace
