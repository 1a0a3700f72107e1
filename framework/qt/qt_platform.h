// The Qt 6 Widgets backend: the desktop window, its menus, the message boxes
// and dialogs, and printing.
#pragma once

#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>

#include "framework/platform.h"
#include "framework/qt/qt_message_log.h"

class QApplication;
class QDialog;
class QMainWindow;
class QPrintPreviewDialog;
class QWidget;
class TFrameWindow;
class TQtFrameWindow;
class TQtTaskRunner;

class TQtPlatform : public TPlatform {
 public:
  TQtPlatform();
  ~TQtPlatform() override;

  int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) override;
  // In the status bar and the message log, unless the user wants such notes
  // as message boxes (a setting of the message log).
  bool ShowNote(TWindow* owner, const char* text, const char* caption) override;
  void ShowMessageLog(TWindow* owner) override;
  // A window of its own to read the text in; the text may use Markdown.
  void ShowText(TWindow* owner, const char* caption, const char* text) override;
  void Invalidate(TWindow* window, bool erase) override;
  bool InputDialog(TWindow* parent, const char* caption, const char* prompt, char* buffer,
                   int bufferSize) override;
  bool FileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data) override;
  bool Print(TWindow* parent, TPrinter& printer, TPrintout& printout, bool prompt) override;
  // Qt's print preview: page navigation, zoom, and a button that prints.
  bool PrintPreview(TWindow* parent, TPrinter& printer, TPrintout& printout) override;
  std::unique_ptr<TFolderWatch> WatchFolder(const std::string& folder,
                                            const std::vector<std::string>& patterns,
                                            std::function<void()> changed) override;
  // On a thread of the platform's own; the result comes through the event loop.
  std::unique_ptr<TBackgroundTask> StartTask(TTaskWork work) override;
  void SetBusy(bool busy) override;
  void RunWithProgress(TWindow* parent, const char* caption, const char* label,
                       const std::function<void(TProgress&)>& work) override;
  void ShowTable(TWindow* parent, const TTable& table) override;
  std::string Setting(const std::string& key) override;
  void SetSetting(const std::string& key, const std::string& value) override;
  int ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                   const std::vector<std::string>& choices, bool cancel_is_default) override;
  bool FolderDialog(TWindow* parent, const char* caption, std::string& path,
                    bool may_be_new) override;
  int ChooseRow(TWindow* parent, const TRowChoice& choice) override;
  bool EditTextGrid(TWindow* parent, const TTextGrid& grid, std::vector<std::string>& values,
                    std::vector<std::string>& group_names) override;
  bool EditFieldForm(TWindow* parent, const TFieldForm& form,
                     std::vector<std::string>& values) override;
  bool SaveFileDialog(TWindow* parent, const char* caption, const char* filter,
                      std::string& path) override;
  // Shows the main window and runs the event loop until it closes, then
  // destroys the windows. Makes a QApplication when there is none.
  int Run(TApplication& app) override;

  // Builds the desktop window of the frame: title, menu, icon and client
  // area. It is not shown; the platform keeps it until DestroyMainWindow.
  QMainWindow* CreateMainWindow(TFrameWindow& frame);
  void DestroyMainWindow();
  QMainWindow* MainWindow() const;
  // The widget that shows the window, or nullptr.
  QWidget* WidgetFor(TWindow* window) const;
  TQtFrameWindow* FrameWindow() const { return mainWindow_.get(); }
  // The notes shown, as the message log lists them.
  const QStringList& Notes() const { return notes_; }
  TQtMessageLog* MessageLog() const { return messageLog_; }

 protected:
  // Runs a modal dialog of the backend's own (the text window, the print
  // preview) and returns its result; a test looks at it instead.
  virtual int RunDialog(QDialog& dialog);

 private:
  // The widget a box or dialog owned by window is centred on.
  QWidget* DialogParent(TWindow* window) const;

  std::unique_ptr<TQtFrameWindow> mainWindow_;
  std::map<TWindow*, QWidget*> widgets_;
  int busyDepth_ = 0;
  QStringList notes_;
  QPointer<TQtMessageLog> messageLog_;
  std::unique_ptr<TQtTaskRunner> tasks_;  // made at the first task
};
