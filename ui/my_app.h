// The application object: creates the frame window with the main window
// (ui/shell_commands.cpp).
#pragma once

#include "framework/application.h"

class TMyApp : public TApplication {
 public:
  TMyApp() : TApplication(nullptr) {}
  ~TMyApp() override;
  void InitMainWindow() override;
};
