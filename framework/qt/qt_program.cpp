/*
 * Runs the program's main function inside a QApplication, with a platform object on the stack that
 * is installed just before the call and uninstalled before it is destroyed.
 */
#include "framework/qt/qt_program.h"

#include <QApplication>

#include "framework/platform.h"
#include "framework/qt/qt_platform.h"

int RunDesktopProgram(int argc, char* argv[], const char* name, int (*owl_main)(int, char*[])) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(name));
  QApplication::setOrganizationName(QStringLiteral("Quorvane"));
  TQtPlatform platform;
  SetPlatform(&platform);
  const int status = owl_main(argc, argv);
  SetPlatform(nullptr);
  return status;
}
