// A private folder of the program's own for files nobody else is to see (the
// lists and standings of a run under a hypothetical key), made in the
// system's temporary folder and removed with what it holds.
#pragma once

#include <string>

class TScratchFolder {
 public:
  // Made readable by its owner only; ok() is false when it could not be made.
  TScratchFolder();
  // Removes the files in it (not folders, which the program never makes
  // there) and the folder.
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  // Its absolute path, "" when it could not be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
