// The desktop program: a Qt application with the Qt backend installed, and
// the pool's application object run inside it.
#include <QApplication>

#include "ui/framework/platform.h"
#include "ui/framework/qt/qt_platform.h"
#include "ui/my_window.h"

int OwlMain(int /*argc*/, char* /*argv*/[]) {
  TMyApp app;
  return app.Run();
}

int main(int argc, char* argv[]) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvane Pool"));
  TQtPlatform platform;
  SetPlatform(&platform);
  const int status = OwlMain(argc, argv);
  SetPlatform(nullptr);
  return status;
}
