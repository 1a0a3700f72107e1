/*
 * Ties a temporary folder's life to an object: the constructor creates it, the destructor empties
 * and deletes it.
 */
#include "sys/scratch_folder.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

TScratchFolder::TScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = (tmp && tmp[0] == '/') ? tmp : "/tmp";
  pattern += "/quorvane-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
  if (mkdtemp(name.data())) path_ = name.data();
}

TScratchFolder::~TScratchFolder() {
  if (path_.empty()) return;
  if (DIR* dir = opendir(path_.c_str())) {
    // The names are collected first, so that no unlink disturbs the readdir walk.
    std::vector<std::string> names;
    while (const dirent* d = readdir(dir))
      if (std::strcmp(d->d_name, ".") != 0 && std::strcmp(d->d_name, "..") != 0)
        names.emplace_back(d->d_name);
    closedir(dir);
    for (const std::string& n : names) unlink((path_ + "/" + n).c_str());
  }
  rmdir(path_.c_str());
}
