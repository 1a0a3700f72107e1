/*
 * Ties the lifetimes together: the application owns the frame, the frame deletes its client, and
 * Run builds the window before entering the event loop.
 */
#include "framework/application.h"

#include "framework/platform.h"

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client)
    : TWindow(parent, title), title_(title ? title : ""), client_(client) {}

TFrameWindow::~TFrameWindow() {
  delete client_;
}

TApplication::TApplication(const char* name) : name_(name ? name : "") {}

TApplication::~TApplication() = default;

void TApplication::SetMainWindow(TFrameWindow* frame) {
  // Any earlier frame is destroyed here.
  mainWindow_.reset(frame);
}

int TApplication::Run() {
  InitMainWindow();
  return Platform().Run(*this);
}
