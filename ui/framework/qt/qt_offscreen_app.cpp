/*
 * Creates a QApplication on Qt's offscreen platform, needing no display, unless the process
 * already has one.
 */
#include "ui/framework/qt/qt_offscreen_app.h"

#include <QApplication>
#include <cstdlib>

TQtOffscreenApp::TQtOffscreenApp() {
  if (QApplication::instance()) return;
  // The last argument 0 keeps a platform already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QApplication keeps referring to argc and argv, so they must outlive this constructor.
  static int argc = 1;
  static char name[] = "quorvane-batch";
  static char* argv[] = {name, nullptr};
  app_ = std::make_unique<QApplication>(argc, argv);
}

TQtOffscreenApp::~TQtOffscreenApp() = default;
