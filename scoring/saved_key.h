// The result key saved in a pool folder, read once and read again only when
// its file has changed since (or when told that the folder changed).
#pragma once

#include <string>

#include "core/bracket.h"
#include "core/entry_file.h"
#include "sys/read_on_change.h"

class TSavedKey {
 public:
  // The picks of folder's key file into key; false when it has none that can
  // be read.
  bool get(const std::string& folder, int16 key[][kSlots]);
  // The next get reads the file again.
  void forget() { file_.forget(); }

 private:
  struct TRead {
    bool ok = false;
    TEntry entry;
  };
  TReadOnChange<TRead> file_;
};
