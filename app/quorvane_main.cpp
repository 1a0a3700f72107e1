// The desktop program: the pool's application object run on the Qt desktop.
#include <cstdio>

#include "framework/qt/qt_program.h"
#include "sys/directory.h"
#include "ui/my_window.h"

int OwlMain(int argc, char* argv[]) {
  TMyApp app;
  // quorvane DIR: the pool in DIR.
  if (argc > 1) {
    if (!change_dir(argv[1])) {
      std::fprintf(stderr, "quorvane: cannot open the folder %s\n", argv[1]);
      return 2;
    }
    app.pool_named = true;
  }
  return app.Run();
}

int main(int argc, char* argv[]) {
  return RunDesktopProgram(argc, argv, "Quorvane Pool", &OwlMain);
}
