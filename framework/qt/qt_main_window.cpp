#include "framework/qt/qt_main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "framework/application.h"
#include "framework/qt/qt_dc.h"
#include "framework/qt/qt_icon.h"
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

}  // namespace

TQtClientWidget::TQtClientWidget(TWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
  setMinimumSize(kClientWidth, kClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TQtClientWidget::sizeHint() const {
  return QSize(kClientWidth, kClientHeight);
}

void TQtClientWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // every repaint erases the whole area
  TQtDC dc(painter, TQtDC::kScreenTextLeading);
  const QRect area = event->rect();
  TRect rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
  window_.Paint(dc, true, rect);
}

void TQtClientWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const TPoint point(pos.x(), pos.y());
  if (event->button() == Qt::LeftButton) {
    window_.HandleLButtonDown(key_state(*event), point);
  } else if (event->button() == Qt::RightButton) {
    window_.HandleRButtonDown(key_state(*event), point);
  }
  event->accept();
}

TQtFrameWindow::TQtFrameWindow(TFrameWindow& frame) : frame_(frame) {
  setWindowTitle(qt_text(frame.Title().c_str()));
  const QIcon icon = qt_resource_icon(frame.IconId());
  if (!icon.isNull()) setWindowIcon(icon);
  if (const TMenuResource* menu = FindMenuResource(frame.MenuName().c_str())) BuildMenu(*menu);
  if (TWindow* client = frame.GetClientWindow()) {
    client_ = new TQtClientWidget(*client, this);
    setCentralWidget(client_);
  }
}

void TQtFrameWindow::BuildMenu(const TMenuResource& menu) {
  for (int p = 0; p < menu.count; ++p) {
    const TMenuPopupResource& popup = menu.popups[p];
    QMenu* qmenu = menuBar()->addMenu(qt_text(popup.text));
    for (int i = 0; i < popup.count; ++i) {
      const int id = popup.items[i].id;
      QAction* action = qmenu->addAction(qt_text(popup.items[i].text));
      action->setData(id);
      connect(action, &QAction::triggered, this, [this, id] {
        if (TWindow* client = frame_.GetClientWindow()) client->HandleCommand(id);
      });
    }
  }
}

void TQtFrameWindow::closeEvent(QCloseEvent* event) {
  if (frame_.CanClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}
