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
#include <vector>

#include "framework/change_timing.h"
#include "framework/folder_watcher.h"

class TQtFolderWatch : public TFolderWatch {
 public:
  // Besides files added, removed and renamed, the files whose names match
  // one of patterns tell of rewrites in place.
  TQtFolderWatch(const std::string& folder, const std::vector<std::string>& patterns,
                 std::function<void()> changed);

 private:
  void Noticed();
  void TimedOut();
  void WaitUntilDue();
  void WatchFiles();

  QString folder_;
  QStringList patterns_;
  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
  QElapsedTimer clock_;
  TChangeTiming timing_;
  QTimer due_;
};
