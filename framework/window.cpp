/*
 * Gives windows their default behaviour: message boxes and repaint requests go out to the message
 * service and the platform with this window as owner, while events come in through the Handle
 * functions to the virtual Find. A derived class overrides Find to take events; the base reports
 * them as not handled.
 */
#include "framework/window.h"

#include "framework/message_service.h"
#include "framework/platform.h"

TWindow::TWindow(TWindow* parent, const char* /*title*/) : parent_(parent) {}

TWindow::~TWindow() = default;

int TWindow::MessageBox(const char* text, const char* caption, unsigned type) {
  return Messages().MessageBox(this, text ? text : "", caption ? caption : "", type);
}

bool TWindow::ShowNote(const char* text, const char* caption) {
  return Messages().ShowNote(this, text ? text : "", caption ? caption : "");
}

int TWindow::MessageBox(const char* text, const char* caption, unsigned type, const char* subject) {
  // A null or empty subject falls back to the plain box.
  if (!subject || !*subject) return MessageBox(text, caption, type);
  return Messages().MessageBoxAbout(this, subject, text ? text : "", caption ? caption : "", type);
}

void TWindow::Invalidate(bool erase) {
  Platform().Invalidate(this, erase);
}

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::Find(TEventKind, int, unsigned, TPoint&) {
  return false;
}

bool TWindow::HandleCommand(int id) {
  // A command has no position, but Find takes one by reference.
  TPoint none;
  return Find(TEventKind::Command, id, 0, none);
}

// The point is a copy, so a handler that changes it does not affect the caller.
bool TWindow::HandleLButtonDown(unsigned modKeys, TPoint point) {
  return Find(TEventKind::LButtonDown, 0, modKeys, point);
}

bool TWindow::HandleRButtonDown(unsigned modKeys, TPoint point) {
  return Find(TEventKind::RButtonDown, 0, modKeys, point);
}
