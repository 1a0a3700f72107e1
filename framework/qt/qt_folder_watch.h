// Watching a folder's files: a change (a file added, removed, renamed or
// rewritten) calls back from the event loop once the folder has been quiet
// for a moment, so that a burst of writes gives one call, and at least every
// second while changes keep coming.
#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTimer>
#include <functional>
#include <string>

#include "framework/change_timing.h"
#include "framework/platform.h"

class TQtFolderWatch : public TFolderWatch {
 public:
  TQtFolderWatch(const std::string& folder, std::function<void()> changed);

 private:
  void Noticed();
  void TimedOut();
  void WaitUntilDue();
  void WatchFiles();

  QString folder_;
  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
  QElapsedTimer clock_;
  TChangeTiming timing_;
  QTimer due_;
};
