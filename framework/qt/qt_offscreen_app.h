// Qt's drawing and printing without a window: a QApplication on the offscreen
// platform, for the batch driver and the benchmarks.
#pragma once

#include <memory>

class QApplication;

// Makes a QApplication for as long as it lives, unless one exists. The
// offscreen platform is used unless QT_QPA_PLATFORM names another.
class TQtOffscreenApp {
 public:
  TQtOffscreenApp();
  ~TQtOffscreenApp();
  TQtOffscreenApp(const TQtOffscreenApp&) = delete;
  TQtOffscreenApp& operator=(const TQtOffscreenApp&) = delete;

 private:
  std::unique_ptr<QApplication> app_;
};
