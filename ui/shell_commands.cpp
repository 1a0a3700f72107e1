// Help/About, File/Exit and the application object.
#include "framework/message_box.h"
#include "sys/directory.h"
#include "ui/menu_resource.h"
#include "ui/my_window.h"
#include "ui/shell_messages.h"

void TMyWindow::CmAbout() {
  MessageBox(kMsgAbout, kCaptionAbout, MB_OK);
}

void TMyWindow::CmFileExit() {
  if (CanClose()) end_program(0);
}

TMyApp::~TMyApp() = default;

void TMyApp::InitMainWindow() {
  register_menu_resources();
  choose_start_pool(pool_named);
  auto* frame = new TFrameWindow(nullptr, "Quorvane Pool", new TMyWindow(nullptr), false);
  SetMainWindow(frame);
  frame->AssignMenu("COMMANDS");
  frame->SetIcon(1);
}
