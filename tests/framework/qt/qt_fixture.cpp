#include "framework/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/message_box.h"

QApplication& qt_app() {
  static int argc = 1;
  static char name[] = "qt_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a QApplication torn down among the exit handlers would
  // outlive the Qt globals it needs.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

int TAnsweredQtPlatform::MessageBox(TWindow*, const char* text, const char* caption,
                                    unsigned type) {
  messages.push_back(answer_by_script(answers, IDNO, text, caption, type));
  return messages.back().answer;
}

QtWindowTest::QtWindowTest() {
  qt_app();
  SetPlatform(&qt);
}

QtWindowTest::~QtWindowTest() {
  qt.DestroyMainWindow();
  SetPlatform(&pool.ui);
}

void QtWindowTest::copy_demo_pool() const {
  for (const auto& entry : std::filesystem::directory_iterator(demo_pool_dir()))
    std::filesystem::copy_file(entry.path(), pool.path(entry.path().filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
}
