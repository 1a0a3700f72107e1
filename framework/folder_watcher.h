// Watching a folder's files for changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Watching a folder for as long as the handle lives.
class TFolderWatch {
 public:
  virtual ~TFolderWatch() = default;
};

class TFolderWatcher {
 public:
  virtual ~TFolderWatcher() = default;

  // Calls changed from the event loop shortly after files of the folder
  // changed: files added, removed or renamed, and files whose names match one
  // of patterns (wildcards such as "*.TXT") rewritten in place; for as long as
  // the handle lives. nullptr when the backend does not watch folders.
  virtual std::unique_ptr<TFolderWatch> WatchFolder(const std::string& /*folder*/,
                                                    const std::vector<std::string>& /*patterns*/,
                                                    std::function<void()> /*changed*/) {
    return nullptr;
  }
};

// The installed backend's folder watching.
TFolderWatcher& FolderWatcher();
