// The application object and its frame window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/list_panel.h"
#include "framework/window.h"

// The main frame: a title, a menu by resource name, an icon by resource id
// and one client window, which it owns; the platform sizes it (it is never
// shrunk to its client).
class TFrameWindow : public TWindow {
 public:
  TFrameWindow(TWindow* parent, const char* title, TWindow* client);
  ~TFrameWindow() override;

  void AssignMenu(const char* menuName) { menuName_ = menuName ? menuName : ""; }
  void SetIcon(int iconId) { iconId_ = iconId; }

  const std::string& Title() const { return title_; }
  const std::string& MenuName() const { return menuName_; }
  int IconId() const { return iconId_; }
  TWindow* GetClientWindow() const { return client_; }
  // Panels docked beside the client; they belong to the client, which
  // outlives the frame's use of them.
  void AddPanel(TListPanel* panel) { panels_.push_back(panel); }
  const std::vector<TListPanel*>& Panels() const { return panels_; }
  bool CanClose() override { return client_ ? client_->CanClose() : true; }

 private:
  std::string title_;
  TWindow* client_;
  std::string menuName_;
  int iconId_ = 0;
  std::vector<TListPanel*> panels_;
};

class TApplication {
 public:
  explicit TApplication(const char* name = nullptr);
  virtual ~TApplication();

  // Creates the main window through InitMainWindow, then runs the backend's
  // event loop until the main window closes. Returns the exit status.
  int Run();
  virtual void InitMainWindow() {}

  void SetMainWindow(TFrameWindow* frame);
  TFrameWindow* GetMainWindow() const { return mainWindow_.get(); }
  // Destroys the main window (and with it the client) before the event loop's end.
  void DestroyMainWindow() { mainWindow_.reset(); }

 private:
  std::string name_;
  std::unique_ptr<TFrameWindow> mainWindow_;
};

// The program's entry, called by the start-up code with the command line;
// returns the exit status.
int OwlMain(int argc, char* argv[]);
