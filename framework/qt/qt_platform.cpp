#include "framework/qt/qt_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "framework/application.h"
#include "framework/qt/qt_background_tasks.h"
#include "framework/qt/qt_folder_watch.h"
#include "framework/qt/qt_main_window.h"
#include "framework/qt/qt_message_log.h"
#include "framework/qt/qt_settings.h"
#include "framework/qt/qt_text.h"

namespace {

// How long a note stays in the status bar.
constexpr int kNoteMs = 10000;

}  // namespace

TQtPlatform::TQtPlatform() = default;

TQtPlatform::~TQtPlatform() {
  DestroyMainWindow();  // its tasks are told to stop
  tasks_.reset();
  while (busyDepth_ > 0) SetBusy(false);
}

QMainWindow* TQtPlatform::CreateMainWindow(TFrameWindow& frame) {
  DestroyMainWindow();
  mainWindow_ = std::make_unique<TQtFrameWindow>(frame);
  widgets_[&frame] = mainWindow_.get();
  if (TQtClientWidget* client = mainWindow_->Client()) widgets_[&client->Window()] = client;
  // A size kept on a larger screen would leave part of the window off this
  // one: it starts as on a first run instead. A size that fits is moved
  // inside the screen, and so are floating panels; those with room beside
  // the bracket dock.
  const bool restored = qt_restore_window(*mainWindow_);
  if (restored) mainWindow_->KeepOnScreen();
  if (!restored || !qt_fits_screen(*mainWindow_)) mainWindow_->SizeToScreen();
  if (restored) mainWindow_->DockKeptPanels();
  return mainWindow_.get();
}

void TQtPlatform::DestroyMainWindow() {
  widgets_.clear();
  delete messageLog_;
  mainWindow_.reset();
}

QMainWindow* TQtPlatform::MainWindow() const {
  return mainWindow_.get();
}

QWidget* TQtPlatform::WidgetFor(TWindow* window) const {
  const auto it = widgets_.find(window);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* TQtPlatform::DialogParent(TWindow* window) const {
  if (QWidget* widget = WidgetFor(window)) return widget->window();
  return mainWindow_.get();
}

void TQtPlatform::Invalidate(TWindow* window, bool /*erase*/) {
  // Every paint erases the whole client area first. Every change to the
  // document asks for a repaint: the title follows it, as the repaint does,
  // from the event loop.
  if (QWidget* widget = WidgetFor(window)) widget->update();
  if (mainWindow_ && mainWindow_->Client() && &mainWindow_->Client()->Window() == window)
    mainWindow_->ScheduleTitle();
}

bool TQtPlatform::ShowNote(TWindow* /*owner*/, const char* text, const char* caption) {
  if (!mainWindow_ || qt_confirmation_boxes()) return false;
  const QString line = qt_note_line(qt_text(caption), qt_text(text));
  notes_ << line;
  mainWindow_->statusBar()->showMessage(qt_text(text).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                        kNoteMs);
  if (messageLog_) messageLog_->AddNote(line);
  return true;
}

void TQtPlatform::ShowMessageLog(TWindow* owner) {
  if (!messageLog_) messageLog_ = new TQtMessageLog(DialogParent(owner));
  messageLog_->SetNotes(notes_);
  messageLog_->BoxesSetting()->setChecked(qt_confirmation_boxes());
  messageLog_->show();
  messageLog_->raise();
  messageLog_->activateWindow();
}

void TQtPlatform::ShowText(TWindow* owner, const char* caption, const char* text) {
  QDialog dialog(DialogParent(owner));
  dialog.setWindowTitle(qt_text(caption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* browser = new QTextBrowser(&dialog);
  browser->setMarkdown(qt_text(text));
  browser->setOpenExternalLinks(false);
  layout->addWidget(browser, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(620, 560);
  RunDialog(dialog);
}

int TQtPlatform::RunDialog(QDialog& dialog) {
  return dialog.exec();
}

std::unique_ptr<TFolderWatch> TQtPlatform::WatchFolder(const std::string& folder,
                                                       const std::vector<std::string>& patterns,
                                                       std::function<void()> changed) {
  return std::make_unique<TQtFolderWatch>(folder, patterns, std::move(changed));
}

std::unique_ptr<TBackgroundTask> TQtPlatform::StartTask(TTaskWork work) {
  if (!tasks_) tasks_ = std::make_unique<TQtTaskRunner>();
  return tasks_->Start(std::move(work));
}

void TQtPlatform::SetBusy(bool busy) {
  if (!QApplication::instance()) return;
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

int TQtPlatform::Run(TApplication& app) {
  std::unique_ptr<QApplication> own;
  if (!QApplication::instance()) {
    static int argc = 1;
    static char name[] = "quorvane";
    static char* argv[] = {name, nullptr};
    own = std::make_unique<QApplication>(argc, argv);
  }
  TFrameWindow* frame = app.GetMainWindow();
  if (!frame) return 0;
  CreateMainWindow(*frame)->show();
  const int status = QApplication::exec();
  DestroyMainWindow();
  app.DestroyMainWindow();
  return status;
}
