// The desktop program: the pool's application object run on the Qt desktop.
#include <cstdio>
#include <cstring>

#include "framework/qt/qt_program.h"
#include "sys/directory.h"
#include "ui/my_app.h"
#include "ui/pool_choice.h"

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
  // Answered before the desktop is opened: they need no display.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(
        "usage: quorvane [DIR]\n"
        "\n"
        "Opens the pool in the folder DIR (or in the current folder, when it holds a pool;\n"
        "else the pool used last) in the Quorvane Pool window. Started where there is no\n"
        "pool, it offers to make a new pool, to open one, or to copy the demo pool.\n"
        "\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n"
        "\n"
        "quorvane-batch runs the same commands without a window.\n",
        stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("quorvane (Quorvane Pool) %s\n", QV_VERSION);
    return 0;
  }
  return RunDesktopProgram(argc, argv, "Quorvane Pool", &OwlMain);
}
