#include "framework/qt/qt_main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "framework/application.h"
#include "framework/qt/qt_dc.h"
#include "framework/qt/qt_dock_fit.h"
#include "framework/qt/qt_icon.h"
#include "framework/qt/qt_list_dock.h"
#include "framework/qt/qt_settings.h"
#include "framework/qt/qt_text.h"
#include "framework/window.h"

namespace {

// Key-state flags handed to the mouse handlers.
constexpr unsigned MK_LBUTTON = 0x01;
constexpr unsigned MK_RBUTTON = 0x02;
constexpr unsigned MK_SHIFT = 0x04;
constexpr unsigned MK_CONTROL = 0x08;
constexpr unsigned MK_MBUTTON = 0x10;

unsigned key_state(const QMouseEvent& event) {
  unsigned keys = 0;
  if (event.buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

QKeySequence key_sequence(TMenuKey key) {
  switch (key) {
    case TMenuKey::New:
      return QKeySequence::New;
    case TMenuKey::Open:
      return QKeySequence::Open;
    case TMenuKey::Save:
      return QKeySequence::Save;
    case TMenuKey::Print:
      return QKeySequence::Print;
    case TMenuKey::Quit:
      return QKeySequence::Quit;
    case TMenuKey::F5:
      return QKeySequence(Qt::Key_F5);
    case TMenuKey::Undo:
      return QKeySequence::Undo;
    case TMenuKey::Redo:
      // Ctrl+Shift+Z on every desktop, whatever its own redo key.
      return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    case TMenuKey::WhatIf:
      return QKeySequence(Qt::CTRL | Qt::Key_W);
    case TMenuKey::None:
      break;
  }
  return {};
}

}  // namespace

TQtClientWidget::TQtClientWidget(TWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
  setMinimumSize(kClientMinWidth, kClientMinHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The keyboard reaches the window once it is clicked or tabbed to.
  setFocusPolicy(Qt::StrongFocus);
}

QSize TQtClientWidget::sizeHint() const {
  return QSize(kClientWidth, kClientHeight);
}

TViewMapping TQtClientWidget::Mapping() const {
  const TSize field = window_.LogicalSize();
  return fit_view(width(), height(), field.cx, field.cy);
}

void TQtClientWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // every repaint erases the whole area
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The field drawn at the scale of the window: text is laid out at its
  // scaled size, never a scaled picture.
  const TViewMapping m = Mapping();
  painter.translate(m.x, m.y);
  painter.scale(m.scale, m.scale);
  TQtDC dc(painter, TQtDC::kScreenTextLeading);
  // Every logical unit the repainted area touches.
  const QRect area = event->rect();
  const TPoint topLeft = m.ToLogical(area.left(), area.top());
  TRect rect(topLeft.x, topLeft.y, static_cast<int>(std::ceil(m.LogicalX(area.right() + 1))),
             static_cast<int>(std::ceil(m.LogicalY(area.bottom() + 1))));
  window_.PaintScreen(dc, rect);
}

void TQtClientWidget::mousePressEvent(QMouseEvent* event) {
  // A click in the units the window draws in, so its hit bands hold at any size.
  const TPoint point = Mapping().ToLogical(event->position().x(), event->position().y());
  if (event->button() == Qt::LeftButton) {
    window_.HandleLButtonDown(key_state(*event), point);
  } else if (event->button() == Qt::RightButton) {
    window_.HandleRButtonDown(key_state(*event), point);
  }
  event->accept();
}

bool TQtClientWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const TPoint point = Mapping().ToLogical(help->pos().x(), help->pos().y());
  const std::string tip = window_.ToolTipAt(point);
  if (tip.empty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), QString::fromUtf8(tip.data(), qsizetype(tip.size())),
                       this);
  }
  return true;
}

void TQtClientWidget::keyPressEvent(QKeyEvent* event) {
  bool taken = false;
  const bool plain =
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  switch (event->key()) {
    case Qt::Key_Up:
      taken = plain && window_.KeyDown(TKey::Up, "");
      break;
    case Qt::Key_Down:
      taken = plain && window_.KeyDown(TKey::Down, "");
      break;
    case Qt::Key_Left:
      taken = plain && window_.KeyDown(TKey::Left, "");
      break;
    case Qt::Key_Right:
      taken = plain && window_.KeyDown(TKey::Right, "");
      break;
    default:
      if (plain && !event->text().isEmpty() && event->text().at(0).isPrint())
        taken = window_.KeyDown(TKey::Text, event->text().toUtf8().constData());
      break;
  }
  if (taken)
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

TQtFrameWindow::TQtFrameWindow(TFrameWindow& frame) : frame_(frame) {
  const QIcon icon = qt_resource_icon(frame.IconId());
  if (!icon.isNull()) setWindowIcon(icon);
  if (const TMenuResource* menu = FindMenuResource(frame.MenuName().c_str())) BuildMenu(*menu);
  if (TWindow* client = frame.GetClientWindow()) {
    client_ = new TQtClientWidget(*client, this);
    setCentralWidget(client_);
  }
  for (TListPanel* panel : frame.Panels()) {
    auto* dock = new TQtListDock(*panel, this);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    connect(dock, &QDockWidget::visibilityChanged, this, [this] { ScheduleSave(); });
    connect(dock, &QDockWidget::dockLocationChanged, this, [this] { ScheduleSave(); });
    const std::size_t d = docks_.size();
    // Floated or docked by the user: FitDocks leaves it so.
    connect(dock, &QDockWidget::topLevelChanged, this, [this, d](bool floating) {
      if (fitting_) return;
      autoFloated_[d] = false;
      userDocked_[d] = !floating;
    });
    docks_.push_back(dock);
  }
  autoFloated_.assign(docks_.size(), false);
  userDocked_.assign(docks_.size(), false);
  dockTimer_.setSingleShot(true);
  dockTimer_.setInterval(0);
  connect(&dockTimer_, &QTimer::timeout, this, [this] { FitDocks(); });
  statusBar()->setSizeGripEnabled(true);
  saveTimer_.setSingleShot(true);
  saveTimer_.setInterval(500);
  connect(&saveTimer_, &QTimer::timeout, this, [this] { qt_save_window(*this); });
  titleTimer_.setSingleShot(true);
  titleTimer_.setInterval(0);
  connect(&titleTimer_, &QTimer::timeout, this, [this] { UpdateTitle(); });
  UpdateTitle();
}

TQtFrameWindow::~TQtFrameWindow() {
  if (saveTimer_.isActive()) qt_save_window(*this);
  // The docks go down with the window: neither it nor their panels hear of it.
  for (TQtListDock* dock : docks_) {
    dock->disconnect(this);
    dock->Detach();
  }
}

void TQtFrameWindow::BuildMenu(const TMenuResource& menu) {
  for (int p = 0; p < menu.count; ++p) {
    const TMenuPopupResource& popup = menu.popups[p];
    QMenu* qmenu = menuBar()->addMenu(qt_text(popup.text));
    for (int i = 0; i < popup.count; ++i) {
      const TMenuItemResource& item = popup.items[i];
      if (!item.text) {
        qmenu->addSeparator();
        continue;
      }
      const int id = item.id;
      if (item.submenu) {
        AddDynamicMenu(*qmenu, item);
        continue;
      }
      QAction* action = qmenu->addAction(qt_text(item.text));
      action->setData(id);
      action->setShortcut(key_sequence(item.key));
      action->setCheckable(item.checkable);
      connect(action, &QAction::triggered, this, [this, id] {
        if (TWindow* client = frame_.GetClientWindow()) client->HandleCommand(id);
      });
    }
    // Check marks show what the client window says when the menu opens.
    connect(qmenu, &QMenu::aboutToShow, this, [this, qmenu] { UpdateChecks(*qmenu); });
  }
}

void TQtFrameWindow::AddDynamicMenu(QMenu& parent, const TMenuItemResource& item) {
  QMenu* sub = parent.addMenu(qt_text(item.text));
  sub->menuAction()->setData(item.id);
  const int id = item.id;
  sub->addAction(QString())->setEnabled(false);  // a menu with nothing would not open
  // Built anew each time it opens, from what the client window has now.
  connect(sub, &QMenu::aboutToShow, this, [this, sub, id] {
    sub->clear();
    TWindow* client = frame_.GetClientWindow();
    const TDynamicMenu menu = client ? client->DynamicMenu(id) : TDynamicMenu{};
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      QAction* action = sub->addAction(qt_text(menu.items[i].c_str()));
      const int index = static_cast<int>(i);
      connect(action, &QAction::triggered, this, [this, id, index] {
        if (TWindow* c = frame_.GetClientWindow()) c->DynamicMenuChoice(id, index);
      });
    }
    if (menu.items.empty()) sub->addAction(qt_text(menu.empty.c_str()))->setEnabled(false);
  });
}

void TQtFrameWindow::UpdateChecks(QMenu& menu) {
  TWindow* client = frame_.GetClientWindow();
  if (!client) return;
  for (QAction* action : menu.actions())
    if (action->isCheckable()) action->setChecked(client->IsCommandChecked(action->data().toInt()));
}

QAction* TQtFrameWindow::CommandAction(int id) const {
  for (QAction* popup : menuBar()->actions()) {
    if (!popup->menu()) continue;
    for (QAction* action : popup->menu()->actions())
      if (!action->isSeparator() && action->data().toInt() == id) return action;
  }
  return nullptr;
}

void TQtFrameWindow::UpdateTitle() {
  const QString app = qt_text(frame_.Title().c_str());
  TDocumentTitle doc;
  if (TWindow* client = frame_.GetClientWindow()) doc = client->DocumentTitle();
  const QString name = qt_text(doc.name.c_str());
  // "[*]" is where the desktop puts its unsaved-edits marker.
  setWindowTitle(name.isEmpty() ? app + QStringLiteral("[*]")
                                : name + QStringLiteral("[*] - ") + app);
  setWindowModified(doc.modified);
  // What can be chosen changes with the document: the menu's items and their
  // keys follow.
  if (TWindow* client = frame_.GetClientWindow()) {
    for (QAction* popup : menuBar()->actions()) {
      if (!popup->menu()) continue;
      for (QAction* action : popup->menu()->actions())
        if (!action->isSeparator())
          action->setEnabled(client->IsCommandEnabled(action->data().toInt()));
    }
  }
}

void TQtFrameWindow::ScheduleTitle() {
  titleTimer_.start();
}

void TQtFrameWindow::SizeToScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  adjustSize();
  if (!screen) return;
  const QRect avail = screen->availableGeometry();
  // About 80% of the height, but on a small screen tall enough for the
  // bracket at its legible scale where the screen has the room.
  const int chrome = std::max(sizeHint().height() - kClientHeight, 0);
  const int height =
      std::min(std::max(avail.height() * 4 / 5, kClientLegibleHeight + chrome), avail.height());
  const int clientHeight = std::max(height - chrome, kClientMinHeight);
  const int bracket = clientHeight * kClientWidth / kClientHeight;
  const int width = avail.width() * 19 / 20;
  // The bracket comes first, at its full height: the panels share what it
  // leaves, each at most as wide as its columns need. A panel is never made
  // narrower than its columns that do not give way (the name among them)
  // while the bracket keeps seven eighths of a pixel a unit, nor narrower
  // than kMinPanelWidth.
  constexpr int kMinPanelWidth = 180;
  QList<QDockWidget*> docks;
  QList<int> widths;
  for (TQtListDock* dock : docks_)
    if (!dock->isHidden()) docks << dock;
  const int share = docks.isEmpty() ? 0 : (width - bracket) / static_cast<int>(docks.size());
  const int spare =
      docks.isEmpty() ? 0 : (width - kClientWidth * 7 / 8) / static_cast<int>(docks.size());
  int panels = 0;
  for (QDockWidget* d : docks) {
    const auto* dock = static_cast<TQtListDock*>(d);
    const int least = std::max(std::min(dock->LeastWidth(), spare), kMinPanelWidth);
    const int w = std::max(std::min(share, dock->NaturalWidth()), least);
    widths << w;
    panels += w;
  }
  const int total = std::min(bracket + panels, width);
  resize(total, height);
  if (!docks.isEmpty()) resizeDocks(docks, widths, Qt::Horizontal);
  move(avail.center() - QPoint(total / 2, height / 2));
}

void TQtFrameWindow::ScheduleSave() {
  saveTimer_.start();
}

void TQtFrameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (restoring_) {
    restoring_ = false;
    BringInside();
  }
  ScheduleSave();
  dockTimer_.start();
}

void TQtFrameWindow::FitDocks() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen || !isVisible()) return;
  const QRect avail = screen->availableGeometry();
  fitting_ = true;
  for (std::size_t d = 0; d < docks_.size(); ++d) {
    TQtListDock* dock = docks_[d];
    if (dock->isHidden()) continue;
    const int least = dock->LeastWidth();
    if (panel_docks_again(width(), least)) userDocked_[d] = false;
    if (!dock->isFloating() && !userDocked_[d] && panel_floats(width(), least)) {
      dock->setFloating(true);
      // At the screen's right edge, clear of the bracket's final where there
      // is room: its columns narrow and give way as they do when docked. With
      // the panel gone the bracket stands centred in the window, as wide as
      // the client's height allows, its final in the middle quarter.
      const int bracket =
          std::min(width(), client_ ? client_->height() * kClientWidth / kClientHeight : width());
      const int final_right = frameGeometry().center().x() + bracket / 8;
      const int w = floating_width(avail, final_right, dock->NaturalWidth());
      dock->setGeometry(floating_place(avail, frameGeometry(), w));
      autoFloated_[d] = true;
    } else if (dock->isFloating() && autoFloated_[d] && panel_docks_again(width(), least)) {
      dock->setFloating(false);
      autoFloated_[d] = false;
    }
  }
  fitting_ = false;
}

void TQtFrameWindow::KeepOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect avail = screen->availableGeometry();
  if (isMaximized() || isFullScreen()) {
    // The size it takes when restored was kept too, maybe on a larger
    // screen: it is brought inside this one once the window is restored
    // (the desktop restores the size the window opened at).
    offScreenWhenRestored_ = !avail.contains(normalGeometry());
  } else if (geometry().width() <= avail.width() && geometry().height() <= avail.height()) {
    setGeometry(clamped_to(geometry(), avail));
  }
  for (TQtListDock* dock : docks_)
    if (dock->isFloating()) dock->setGeometry(clamped_to(dock->geometry(), avail));
}

void TQtFrameWindow::DockKeptPanels() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // A maximised window is as wide as the screen once shown.
  const int w =
      (isMaximized() || isFullScreen()) && screen ? screen->availableGeometry().width() : width();
  fitting_ = true;
  for (std::size_t d = 0; d < docks_.size(); ++d) {
    TQtListDock* dock = docks_[d];
    if (!dock->isFloating()) continue;
    if (panel_floats(w, dock->LeastWidth())) {
      autoFloated_[d] = true;  // docks as the window widens
    } else {
      dock->setFloating(false);
      autoFloated_[d] = false;
    }
  }
  fitting_ = false;
}

void TQtFrameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  constexpr Qt::WindowStates kNotNormal =
      Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
  if (event->type() != QEvent::WindowStateChange || !offScreenWhenRestored_ ||
      (windowState() & kNotNormal))
    return;
  // The desktop may give it its restored size now or only next.
  offScreenWhenRestored_ = false;
  if (!BringInside()) restoring_ = true;
}

bool TQtFrameWindow::BringInside() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return false;
  // Its frame inside the screen too.
  const QRect inner = geometry(), outer = frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  const QRect avail = screen->availableGeometry().marginsRemoved(frame);
  if (avail.contains(inner)) return false;
  setGeometry(clamped_to(inner, avail));
  return true;
}

void TQtFrameWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ScheduleSave();
}

void TQtFrameWindow::closeEvent(QCloseEvent* event) {
  if (frame_.CanClose()) {
    qt_save_window(*this);
    saveTimer_.stop();
    event->accept();
  } else {
    event->ignore();
  }
}
