// The real desktop window under test: a QApplication (offscreen in CTest), a
// temporary pool, and the Qt backend with message boxes answered by script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <deque>
#include <string>
#include <vector>

#include "framework/headless/scripted_platform.h"
#include "framework/qt/qt_platform.h"
#include "support/test_pool.h"

QApplication& qt_app();

// The Qt backend, except that message boxes are answered and recorded like
// the scripted user's, and the backend's own dialogs are looked at instead of
// run, so no test waits on a modal window.
class TAnsweredQtPlatform : public TQtPlatform {
 public:
  int MessageBox(TWindow*, const char* text, const char* caption, unsigned type) override;
  std::deque<int> answers;
  std::vector<TMessageRecord> messages;
  // Choice boxes: the index to press; none queued closes the box (-1).
  int ChoiceDialog(TWindow*, const char* caption, const char* text,
                   const std::vector<std::string>& buttons, bool cancel_is_default) override;
  std::deque<int> choices;
  std::vector<std::string> choiceLog;

  // Each dialog run: its title, and for a print preview its page count.
  struct TDialogRecord {
    std::string title;
    int previewPages = -1;
  };
  std::vector<TDialogRecord> dialogs;

 protected:
  int RunDialog(QDialog& dialog) override;
};

class QtWindowTest : public ::testing::Test {
 protected:
  QtWindowTest();
  ~QtWindowTest() override;

  // Copies the bundled demo pool into the test's folder.
  void copy_demo_pool() const;

  TestPool pool;
  TAnsweredQtPlatform qt;
};
