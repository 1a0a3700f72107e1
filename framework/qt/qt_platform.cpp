#include "framework/qt/qt_platform.h"

#include <QApplication>
#include <QCursor>

#include "framework/application.h"
#include "framework/qt/qt_main_window.h"

TQtPlatform::TQtPlatform() = default;

TQtPlatform::~TQtPlatform() {
  DestroyMainWindow();
  while (busyDepth_ > 0) SetBusy(false);
}

QMainWindow* TQtPlatform::CreateMainWindow(TFrameWindow& frame) {
  DestroyMainWindow();
  mainWindow_ = std::make_unique<TQtFrameWindow>(frame);
  widgets_[&frame] = mainWindow_.get();
  if (TQtClientWidget* client = mainWindow_->Client()) widgets_[&client->Window()] = client;
  mainWindow_->adjustSize();
  return mainWindow_.get();
}

void TQtPlatform::DestroyMainWindow() {
  widgets_.clear();
  mainWindow_.reset();
}

QMainWindow* TQtPlatform::MainWindow() const {
  return mainWindow_.get();
}

QWidget* TQtPlatform::WidgetFor(TWindow* window) const {
  const auto it = widgets_.find(window);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* TQtPlatform::DialogParent(TWindow* window) const {
  if (QWidget* widget = WidgetFor(window)) return widget->window();
  return mainWindow_.get();
}

void TQtPlatform::Invalidate(TWindow* window, bool /*erase*/) {
  // Every paint erases the whole client area first.
  if (QWidget* widget = WidgetFor(window)) widget->update();
}

void TQtPlatform::SetBusy(bool busy) {
  if (!QApplication::instance()) return;
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

int TQtPlatform::Run(TApplication& app) {
  std::unique_ptr<QApplication> own;
  if (!QApplication::instance()) {
    static int argc = 1;
    static char name[] = "quorvane";
    static char* argv[] = {name, nullptr};
    own = std::make_unique<QApplication>(argc, argv);
  }
  TFrameWindow* frame = app.GetMainWindow();
  if (!frame) return 0;
  CreateMainWindow(*frame)->show();
  const int status = QApplication::exec();
  DestroyMainWindow();
  app.DestroyMainWindow();
  return status;
}
