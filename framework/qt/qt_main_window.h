// The frame window and the client area on the desktop.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "framework/resources.h"
#include "framework/view_mapping.h"

class QKeyEvent;
class QMenu;
class TFrameWindow;
class TQtListDock;
class TWindow;

// Size of the client area at one pixel a unit, and the least it may shrink to.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 440;
constexpr int kClientMinWidth = 320;
constexpr int kClientMinHeight = 220;
// The client's height at which a first window shows the bracket at 1.2
// pixels a unit (names in a 12-pixel font) where the screen has the room.
constexpr int kClientLegibleHeight = kClientHeight * 6 / 5;

// Shows a client window: paint events go to its PaintScreen, scaled from
// its logical field; button presses, mapped back to that field, and menu
// commands go through its response table.
class TQtClientWidget : public QWidget {
 public:
  TQtClientWidget(TWindow& window, QWidget* parent);
  TWindow& Window() const { return window_; }
  QSize sizeHint() const override;
  // How the window's logical field lies in the widget at its present size.
  TViewMapping Mapping() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The window's tip for the point the mouse rests on.
  bool event(QEvent* event) override;

 private:
  TWindow& window_;
};

// The main window: the frame's menu, the client in the middle, the frame's
// panels docked beside it, a status bar; its title names the client's
// document. Its size and layout are saved as they change.
class TQtFrameWindow : public QMainWindow {
 public:
  explicit TQtFrameWindow(TFrameWindow& frame);
  ~TQtFrameWindow() override;
  TQtClientWidget* Client() const { return client_; }
  TFrameWindow& Frame() const { return frame_; }
  const std::vector<TQtListDock*>& Docks() const { return docks_; }

  // "NAME[*] - TITLE" from the client's document, with its modified marker;
  // now, or once the command that changed the document has ended.
  void UpdateTitle();
  void ScheduleTitle();
  // The menu's action of a command id, or nullptr.
  QAction* CommandAction(int id) const;
  // The first window's size: about 80% of the screen's height, centred.
  void SizeToScreen();
  // A kept window whose size fits the screen it opens on moved inside it (a
  // maximised one's normal size too, for when it is restored), and floating
  // panels brought inside it too.
  void KeepOnScreen();
  // Panels kept floating dock again where the window is wide enough for them
  // beside the bracket (the rule that floats them at small widths); the
  // others stay floating, and dock once it is widened.
  void DockKeptPanels();

 protected:
  // Closing through the window manager asks the close query first.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // A window restored from maximised takes its kept size inside the screen.
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu(const TMenuResource& menu);
  void UpdateChecks(QMenu& menu);
  // A submenu of item built when it opens, from the client window's items.
  void AddDynamicMenu(QMenu& parent, const TMenuItemResource& item);
  void ScheduleSave();
  // Moves (and shrinks) the window, with its frame, inside the screen; false
  // when it lies inside already.
  bool BringInside();
  // A panel squeezed below the width of its columns that do not give way
  // floats; one floated so docks again once there is room (qt_dock_fit.h).
  void FitDocks();

  TFrameWindow& frame_;
  TQtClientWidget* client_ = nullptr;
  std::vector<TQtListDock*> docks_;
  QTimer saveTimer_;
  QTimer titleTimer_;
  QTimer dockTimer_;
  // Of each dock: floated by FitDocks, or docked by the user while narrow (so
  // left docked until the window has been wide again).
  std::vector<bool> autoFloated_;
  std::vector<bool> userDocked_;
  bool fitting_ = false;
  // Kept maximised with a restored size off this screen, and restored from
  // maximised before the desktop gave it that size.
  bool offScreenWhenRestored_ = false;
  bool restoring_ = false;
};
