/*
 * Runs window tests on the real Qt backend without a person at the screen. The fixture starts the
 * one shared application, empties its settings and installs the answering platform. Message and
 * choice boxes then take their replies from queues the test fills, while dialogs are only
 * recorded.
 */
#include "framework/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "framework/message_box.h"

QApplication& qt_app() {
  // QApplication keeps references to argc and argv, so these must live as long as it does.
  static int argc = 1;
  static char name[] = "qt_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a QApplication torn down among the exit handlers would
  // outlive the Qt globals it needs.
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    // Settings of the tests' own, in a folder of their own: never the user's.
    static QTemporaryDir settings;
    // Set before any QSettings is made, since existing objects keep their old path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvaneTests"));
    QCoreApplication::setApplicationName(QStringLiteral("qt_tests"));
    return a;
  }();
  return *app;
}

int TAnsweredQtPlatform::RunDialog(QDialog& dialog) {
  TDialogRecord record{dialog.windowTitle().toStdString()};
  if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
    // Lays out the pages now, as the dialog is never shown; without a preview, previewPages stays
    // -1.
    preview->updatePreview();
    record.previewPages = preview->pageCount();
  }
  dialogs.push_back(record);
  return QDialog::Rejected;
}

int TAnsweredQtPlatform::MessageBox(TWindow*, const char* text, const char* caption,
                                    unsigned type) {
  messages.push_back(answer_by_script(answers, IDNO, text, caption, type));
  return messages.back().answer;
}

int TAnsweredQtPlatform::ChoiceDialog(TWindow*, const char*, const char* text,
                                      const std::vector<std::string>&, bool) {
  return choose_by_script(choices, choiceLog, text);
}

QtWindowTest::QtWindowTest() {
  qt_app();
  QSettings().clear();  // each test starts as on a first run
  SetPlatform(&qt);
}

QtWindowTest::~QtWindowTest() {
  qt.DestroyMainWindow();
  // Members die in reverse order, qt before pool, so the platform must stop pointing at qt here.
  SetPlatform(&pool.ui);
}

void QtWindowTest::copy_demo_pool() const {
  for (const auto& entry : std::filesystem::directory_iterator(demo_pool_dir()))
    std::filesystem::copy_file(entry.path(), pool.path(entry.path().filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
}
