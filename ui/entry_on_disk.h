// An entry file as the window last read or wrote it, and what has become of
// it since: another program may have written over it or removed it, or a
// scoring run may have given it a regular entry name.
#pragma once

#include <string>

#include "sys/file_identity.h"

struct TEntryOnDisk {
  TFileIdentity identity;
  std::string bytes;  // as read (as much as the loader reads) or as written
  bool known = false;
};

// The entry file name (of the current folder) as the window has just read
// or written it, bytes being its contents.
TEntryOnDisk entry_on_disk(const char* name, std::string bytes);

enum class TDiskChange {
  None,     // the file holds what was read or written
  Renamed,  // the same file, unchanged, under another entry name
  Changed,  // something else is in the file now
  Gone,     // no file of that name, nor the same file under another name
};

struct TEntryDiskCheck {
  TDiskChange change = TDiskChange::None;
  std::string name;            // Renamed: its name now
  std::string names_on_disk;   // Changed: "First Last" of the entry it holds now
  bool entry_on_disk = false;  // Changed: whether it still holds an entry
};

// What became of the entry loaded or saved as name; None when nothing was
// recorded.
TEntryDiskCheck check_entry_on_disk(const TEntryOnDisk& loaded, const char* name);
