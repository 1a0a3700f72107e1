// Help/About, File/Exit and the application object.
#include "framework/message_box.h"
#include "framework/message_service.h"
#include "sys/directory.h"
#include "ui/menu_resource.h"
#include "ui/my_app.h"
#include "ui/my_window.h"
#include "ui/pool_guide.h"
#include "ui/shell_messages.h"
#include "ui/standings_panel.h"

void TMyWindow::CmAbout() {
  MessageBox(kMsgAbout, kCaptionAbout, MB_OK);
}

void TMyWindow::CmHelpGuide() {
  Messages().ShowText(this, kCaptionPoolGuide, kPoolGuide);
}

// Exits only when CanClose agrees, so unsaved edits can still hold the program open.
void TMyWindow::CmFileExit() {
  if (CanClose()) end_program(0);
}

TMyApp::~TMyApp() = default;

void TMyApp::InitMainWindow() {
  // The menu must be registered before AssignMenu asks for it by name.
  register_menu_resources();
  // Made before the frame, which takes the window as its client and shows the standings panel the
  // window holds.
  auto* window = new TMyWindow(nullptr);
  auto* frame = new TFrameWindow(nullptr, "Quorvane Pool", window);
  frame->AddPanel(&window->StandingsPanel().Panel());
  SetMainWindow(frame);
  frame->AssignMenu("COMMANDS");
  frame->SetIcon(1);
}
