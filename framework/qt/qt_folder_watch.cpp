#include "framework/qt/qt_folder_watch.h"

#include <QDir>

#include "framework/qt/qt_text.h"

TQtFolderWatch::TQtFolderWatch(const std::string& folder, std::function<void()> changed)
    : folder_(qt_text(folder.c_str())), changed_(std::move(changed)) {
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  QObject::connect(&quiet_, &QTimer::timeout, [this] {
    WatchFiles();
    if (changed_) changed_();
  });
  // The folder tells of files added, removed and renamed; each pool file of
  // its own rewrites in place.
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { quiet_.start(); });
  QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { quiet_.start(); });
  watcher_.addPath(folder_);
  WatchFiles();
}

void TQtFolderWatch::WatchFiles() {
  const QStringList names =
      QDir(folder_).entryList({QStringLiteral("*.QVR"), QStringLiteral("*.qvr")}, QDir::Files);
  QStringList paths;
  for (const QString& name : names) paths << QDir(folder_).filePath(name);
  const QStringList watched = watcher_.files();
  for (const QString& path : watched)
    if (!paths.contains(path)) watcher_.removePath(path);
  QStringList added;
  for (const QString& path : paths)
    if (!watched.contains(path)) added << path;
  if (!added.isEmpty()) watcher_.addPaths(added);
}
