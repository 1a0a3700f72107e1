// The backend behind the framework: the Qt desktop or a scripted stand-in.
// Exactly one is installed at a time; the framework's classes call it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/background_task.h"
#include "framework/dialogs.h"
#include "framework/pool_dialogs.h"
#include "framework/printer.h"
#include "framework/task_dialogs.h"

class TWindow;
class TApplication;

// Watching a folder for as long as the handle lives.
class TFolderWatch {
 public:
  virtual ~TFolderWatch() = default;
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  virtual int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) = 0;
  // A message box about one file (subject): shown as any other on the
  // desktop; a scripted run may name the file with it.
  virtual int MessageBoxAbout(TWindow* owner, const char* /*subject*/, const char* text,
                              const char* caption, unsigned type) {
    return MessageBox(owner, text, caption, type);
  }
  // A note that only confirms success: shown in a status bar and kept in a
  // log of notes. False when the backend has neither (or the user wants such
  // notes as message boxes); the caller then shows a message box.
  virtual bool ShowNote(TWindow* /*owner*/, const char* /*text*/, const char* /*caption*/) {
    return false;
  }
  // Shows the log of the notes shown so far.
  virtual void ShowMessageLog(TWindow* /*owner*/) {}
  // A longer text to read, such as a guide; as a message box unless the
  // backend has a better place for it.
  virtual void ShowText(TWindow* owner, const char* caption, const char* text) {
    MessageBox(owner, text, caption, 0);
  }
  virtual void Invalidate(TWindow* window, bool erase) = 0;
  // On OK the typed text is copied into buffer (bounded, terminated).
  virtual bool InputDialog(TWindow* parent, const char* caption, const char* prompt, char* buffer,
                           int bufferSize) = 0;
  virtual bool FileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data) = 0;
  virtual bool Print(TWindow* parent, TPrinter& printer, TPrintout& printout, bool prompt) = 0;
  // Runs work; a desktop runs it on a thread of its own behind a progress
  // dialog. The default runs it right here, to its end.
  virtual void RunWithProgress(TWindow* /*parent*/, const char* /*caption*/, const char* /*label*/,
                               const std::function<void(TProgress&)>& work) {
    TProgress progress;
    work(progress);
  }
  virtual void ShowTable(TWindow* parent, const TTable& table) = 0;
  virtual bool SaveFileDialog(TWindow* parent, const char* caption, const char* filter,
                              std::string& path) = 0;
  virtual std::string Setting(const std::string& key) = 0;
  virtual void SetSetting(const std::string& key, const std::string& value) = 0;
  virtual int ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                           const std::vector<std::string>& choices) = 0;
  // A list to choose a row of (framework/pool_dialogs.h); a backend without
  // one goes the other way at once.
  virtual int ChooseRow(TWindow* /*parent*/, const TRowChoice& /*choice*/) { return kChoseOther; }
  virtual bool FolderDialog(TWindow* parent, const char* caption, std::string& path,
                            bool may_be_new) = 0;
  virtual bool EditTextGrid(TWindow* parent, const TTextGrid& grid,
                            std::vector<std::string>& values,
                            std::vector<std::string>& group_names) = 0;
  // Shows the pages a print job of the printout would print, with a way to
  // print them. False when the backend has no preview.
  virtual bool PrintPreview(TWindow* /*parent*/, TPrinter& /*printer*/, TPrintout& /*printout*/) {
    return false;
  }
  // Calls changed from the event loop shortly after files of the folder
  // changed, for as long as the handle lives; nullptr when the backend does
  // not watch folders.
  virtual std::unique_ptr<TFolderWatch> WatchFolder(const std::string& /*folder*/,
                                                    std::function<void()> /*changed*/) {
    return nullptr;
  }
  // Starts work away from the interface thread; its result runs on the
  // interface thread later, from the event loop, while the handle lives. The
  // default does the work and runs its result right here, before returning.
  virtual std::unique_ptr<TBackgroundTask> StartTask(TTaskWork work);
  // Shows or clears the wait cursor while a long command blocks the window.
  virtual void SetBusy(bool /*busy*/) {}
  // Runs the application's event loop; returns the exit status.
  virtual int Run(TApplication& app) = 0;
};

// The installed backend. Installing one does not take ownership.
TPlatform& Platform();
void SetPlatform(TPlatform* platform);
bool HasPlatform();

// Shows the wait cursor for as long as it lives.
class TBusyCursor {
 public:
  TBusyCursor() { Platform().SetBusy(true); }
  ~TBusyCursor() { Platform().SetBusy(false); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};
