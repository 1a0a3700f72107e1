// Watching a folder's files: a change (a file added, removed, renamed or
// rewritten) calls back from the event loop once the folder has been quiet
// for a moment, so that a burst of writes gives one call.
#pragma once

#include <QFileSystemWatcher>
#include <QTimer>
#include <functional>
#include <string>

#include "framework/platform.h"

class TQtFolderWatch : public TFolderWatch {
 public:
  static constexpr int kQuietMs = 250;

  TQtFolderWatch(const std::string& folder, std::function<void()> changed);

 private:
  void WatchFiles();

  QString folder_;
  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
  QTimer quiet_;
};
