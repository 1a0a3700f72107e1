#include "ui/entry_on_disk.h"

#include "core/entry_file.h"
#include "core/entry_names.h"
#include "core/folder_entries.h"

TEntryOnDisk entry_on_disk(const char* name, std::string bytes) {
  return {file_identity(name), std::move(bytes), true};
}

TEntryDiskCheck check_entry_on_disk(const TEntryOnDisk& loaded, const char* name) {
  TEntryDiskCheck check;
  if (!loaded.known) return check;
  TEntry entry;
  std::string bytes;
  const TEntryReadError error = read_entry_file(name, entry, &bytes);
  if (error != TEntryReadError::Open && bytes == loaded.bytes) return check;

  // A rename keeps the file: the same one, unchanged, under another name of
  // the pool. The bytes are compared as well, since the file system may give
  // a removed file's number to a new one.
  const std::string moved = find_file_by_identity(kEntrySearchPattern, loaded.identity);
  if (!moved.empty() && moved != name) {
    std::string moved_bytes;
    TEntry moved_entry;
    if (read_entry_file(moved.c_str(), moved_entry, &moved_bytes) != TEntryReadError::Open &&
        moved_bytes == loaded.bytes) {
      check.change = TDiskChange::Renamed;
      check.name = moved;
      return check;
    }
  }
  if (error == TEntryReadError::Open) {
    check.change = TDiskChange::Gone;
    return check;
  }
  check.change = TDiskChange::Changed;
  check.entry_on_disk = error == TEntryReadError::None;
  if (check.entry_on_disk) {
    check.names_on_disk = contestant_names(entry);
  }
  return check;
}
