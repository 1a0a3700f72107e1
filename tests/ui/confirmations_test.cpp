// Boxes that only confirm success go to the desktop's status bar where it has
// one; every other box, and every box of a backend without a status bar,
// stays a message box.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "framework/message_box.h"
#include "scoring/messages.h"
#include "ui/message_boxes.h"
#include "ui/window_fixture.h"

namespace {

TEST(Confirmations, OnlyOkBoxesThatConfirmSuccess) {
  const struct {
    const char* caption;
    unsigned style;
    bool confirms;
  } cases[] = {
      {"File Saved OK", MB_OK, true},
      {"File Loaded OK", MB_OK, true},
      {"Results", MB_OK | MB_ICONEXCLAMATION, true},  // the scoring run's closing note
      {"File Error", MB_OK | MB_ICONEXCLAMATION, false},
      {"Saved as a New Entry", MB_OK | MB_ICONEXCLAMATION, false},
      {"Setup File Warning", MB_OK | MB_ICONEXCLAMATION, false},
      {"Save Method", MB_YESNOCANCEL | MB_ICONQUESTION, false},
      {"File Saved OK", MB_YESNO, false},
      {"About Quorvane", MB_OK, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_confirmation(c.caption, c.style), c.confirms) << c.caption;
}

// A backend with a status bar.
class TNotingPlatform : public TScriptedPlatform {
 public:
  bool ShowNote(TWindow*, const char* text, const char* caption) override {
    notes.push_back(std::string(caption) + ": " + text);
    return true;
  }
  std::vector<std::string> notes;
};

TEST_F(WindowTest, SavesAndLoadsConfirmWithoutABoxWhereTheDesktopHasAStatusBar) {
  TNotingPlatform desktop;
  SetPlatform(&desktop);
  std::snprintf(w().first_name, sizeof w().first_name, "%s", "Ada");
  w().FileSave(0, 0);
  char name[20] = "ENTRY000.QVR";
  w().OpenFile(name, 0, 0);
  char missing[20] = "NOSUCH.QVR";
  w().OpenFile(missing, 0, 0);
  SetPlatform(&pool.ui);
  EXPECT_EQ(desktop.notes,
            (std::vector<std::string>{"File Saved OK: Data was saved in file >>ENTRY000.QVR<<",
                                      "File Loaded OK: Data was read from file >>ENTRY000.QVR<<"}));
  ASSERT_EQ(desktop.messages.size(), 1u);  // the error stays a box
  EXPECT_EQ(desktop.messages[0].caption, "File Error");
}

}  // namespace
