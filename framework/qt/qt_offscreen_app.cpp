#include "framework/qt/qt_offscreen_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>

namespace {

// Without a desktop session there is no runtime folder; Qt would fall back
// to the same folder after a warning on stderr, among the batch's messages.
void ensure_runtime_dir() {
  if (std::getenv("XDG_RUNTIME_DIR")) return;
  const std::string dir = "/tmp/runtime-" + std::to_string(getuid());
  mkdir(dir.c_str(), 0700);
  struct stat st;
  if (stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
      (st.st_mode & 077) == 0)
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
}

}  // namespace

TQtOffscreenApp::TQtOffscreenApp() {
  if (QApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ensure_runtime_dir();
  static int argc = 1;
  static char name[] = "quorvane-batch";
  static char* argv[] = {name, nullptr};
  app_ = std::make_unique<QApplication>(argc, argv);
}

TQtOffscreenApp::~TQtOffscreenApp() = default;
