/*
 * Gathers bursts of file system signals into spaced calls of one callback. Each signal notes its
 * time in timing_ and restarts the single-shot timer for the moment timing_ names. When that
 * moment has come, the list of watched files is renewed and the callback runs. The times are
 * milliseconds of clock_, so it must be started before any signal is handled.
 */
#include "framework/qt/qt_folder_watch.h"

#include <QDir>

#include "framework/qt/qt_text.h"

TQtFolderWatch::TQtFolderWatch(const std::string& folder, const std::vector<std::string>& patterns,
                               std::function<void()> changed)
    : folder_(qt_text(folder.c_str())), changed_(std::move(changed)) {
  for (const std::string& p : patterns) patterns_ << qt_text(p.c_str());
  clock_.start();
  due_.setSingleShot(true);
  QObject::connect(&due_, &QTimer::timeout, [this] { TimedOut(); });
  // The folder tells of files added, removed and renamed; each file of the
  // patterns of its own rewrites in place.
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { Noticed(); });
  QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { Noticed(); });
  watcher_.addPath(folder_);
  WatchFiles();
}

void TQtFolderWatch::Noticed() {
  timing_.Changed(clock_.elapsed());
  WaitUntilDue();
}

void TQtFolderWatch::WaitUntilDue() {
  const long long wait = timing_.DueAt() - clock_.elapsed();
  due_.start(static_cast<int>(wait > 0 ? wait : 0));
}

void TQtFolderWatch::TimedOut() {
  if (!timing_.Waiting()) return;
  // A coarse QTimer may fire slightly early; the remainder is then waited out.
  if (clock_.elapsed() < timing_.DueAt()) {
    WaitUntilDue();
    return;
  }
  timing_.Told(clock_.elapsed());
  WatchFiles();
  if (changed_) changed_();
}

void TQtFolderWatch::WatchFiles() {
  const QStringList names =
      patterns_.isEmpty() ? QStringList() : QDir(folder_).entryList(patterns_, QDir::Files);
  QStringList paths;
  for (const QString& name : names) paths << QDir(folder_).filePath(name);
  // QFileSystemWatcher drops a file that was removed or renamed, so one replaced under the same
  // name is missing here and gets added again.
  const QStringList watched = watcher_.files();
  for (const QString& path : watched)
    if (!paths.contains(path)) watcher_.removePath(path);
  QStringList added;
  for (const QString& path : paths)
    if (!watched.contains(path)) added << path;
  if (!added.isEmpty()) watcher_.addPaths(added);
}
