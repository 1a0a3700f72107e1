// The desktop program: the pool's application object run on the Qt desktop.
#include <cstdio>

#include "framework/qt/qt_program.h"
#include "sys/directory.h"
#include "ui/my_window.h"

int OwlMain(int argc, char* argv[]) {
  // quorvane DIR: the pool in DIR. Without one, where the program starts is
  // chosen before its window opens.
  if (argc > 1 && !change_dir(argv[1])) {
    std::fprintf(stderr, "quorvane: cannot open the folder %s\n", argv[1]);
    return 2;
  }
  choose_start_pool(argc > 1);
  TMyApp app;
  return app.Run();
}

int main(int argc, char* argv[]) {
  return RunDesktopProgram(argc, argv, "Quorvane Pool", &OwlMain);
}
