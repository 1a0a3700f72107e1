// The backend behind the framework: the Qt desktop or a scripted stand-in.
// Exactly one is installed at a time. It offers the services the framework's
// classes and the window use (messages, dialogs, printing, settings, folder
// watching, work that takes its time), each in a header of its own, and runs
// the event loop.
#pragma once

#include "framework/dialog_service.h"
#include "framework/folder_watcher.h"
#include "framework/message_service.h"
#include "framework/print_service.h"
#include "framework/settings_store.h"
#include "framework/task_runner.h"

class TWindow;
class TApplication;

class TPlatform : public TMessageService,
                  public TDialogService,
                  public TPrintService,
                  public TSettingsStore,
                  public TFolderWatcher,
                  public TTaskRunner {
 public:
  ~TPlatform() override = default;

  virtual void Invalidate(TWindow* window, bool erase) = 0;
  // Shows or clears the wait cursor while a long command blocks the window.
  virtual void SetBusy(bool /*busy*/) {}
  // Runs the application's event loop; returns the exit status.
  virtual int Run(TApplication& app) = 0;
};

// The installed backend. Installing one does not take ownership.
TPlatform& Platform();
void SetPlatform(TPlatform* platform);
