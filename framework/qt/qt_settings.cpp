/*
 * Keeps the window layout and the confirmation choice in QSettings. Each function opens its own
 * default-constructed QSettings, which looks up its store by the application's names, so those
 * must be set before the first call. The two functions that write also sync before they return.
 */
#include "framework/qt/qt_settings.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

namespace {

constexpr char kGeometry[] = "window/geometry";
constexpr char kState[] = "window/state";
constexpr char kConfirmationBoxes[] = "messages/confirmationBoxes";

}  // namespace

bool qt_restore_window(QMainWindow& window) {
  const QSettings settings;
  const QByteArray geometry = settings.value(kGeometry).toByteArray();
  // Missing or unusable geometry ends here, before the docked panels are touched; the result of
  // restoreState does not change the return value.
  if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
  window.restoreState(settings.value(kState).toByteArray());
  return true;
}

bool qt_fits_screen(const QMainWindow& window) {
  // Maximized and full-screen windows count as fitting without a comparison.
  if (window.isMaximized() || window.isFullScreen()) return true;
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return !screen || screen->availableGeometry().contains(window.geometry());
}

void qt_save_window(const QMainWindow& window) {
  QSettings settings;
  settings.setValue(kGeometry, window.saveGeometry());
  settings.setValue(kState, window.saveState());
  // File/Exit ends the program at once: what is saved must be on disk.
  settings.sync();
}

bool qt_confirmation_boxes() {
  return QSettings().value(kConfirmationBoxes, false).toBool();
}

void qt_set_confirmation_boxes(bool boxes) {
  QSettings settings;
  settings.setValue(kConfirmationBoxes, boxes);
  settings.sync();
}
