// The frame window and the client area on the desktop.
#pragma once

#include <QMainWindow>
#include <QWidget>

#include "framework/resources.h"

class TFrameWindow;
class TWindow;

// Size of the client area: the whole bracket, 640 by 440 units.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 440;

// Shows a client window: paint events go to its Paint, button presses and
// menu commands through its response table.
class TQtClientWidget : public QWidget {
 public:
  TQtClientWidget(TWindow& window, QWidget* parent);
  TWindow& Window() const { return window_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TWindow& window_;
};

class TQtFrameWindow : public QMainWindow {
 public:
  explicit TQtFrameWindow(TFrameWindow& frame);
  TQtClientWidget* Client() const { return client_; }
  TFrameWindow& Frame() const { return frame_; }

 protected:
  // Closing through the window manager asks the close query first.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu(const TMenuResource& menu);

  TFrameWindow& frame_;
  TQtClientWidget* client_ = nullptr;
};
