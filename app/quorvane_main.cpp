// The desktop program: the pool's application object run on the Qt desktop.
#include "framework/qt/qt_program.h"
#include "ui/my_window.h"

int OwlMain(int /*argc*/, char* /*argv*/[]) {
  TMyApp app;
  return app.Run();
}

int main(int argc, char* argv[]) {
  return RunDesktopProgram(argc, argv, "Quorvane Pool", &OwlMain);
}
