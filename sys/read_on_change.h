// A value made from a file, made again only when the file has changed since
// (another version, another file, or the file gone or back), or when told to
// forget it. For what is drawn often and changes seldom.
#pragma once

#include <string>
#include <utility>

#include "sys/file_identity.h"

template <class T>
class TReadOnChange {
 public:
  // The value read(path) made from path's file as it is now.
  template <class Read>
  const T& get(const std::string& path, Read&& read) {
    const TFileVersion version = file_version(path.c_str());
    if (!known_ || path != path_ || !(version == version_)) {
      value_ = std::forward<Read>(read)(path);
      path_ = path;
      version_ = version;
      known_ = true;
    }
    return value_;
  }
  // The next get reads the file again.
  void forget() { known_ = false; }

 private:
  bool known_ = false;
  std::string path_;
  TFileVersion version_;
  T value_{};
};
