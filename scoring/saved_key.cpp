/*
 * Copies the picks out of the read that file_ keeps, and leaves the caller's key untouched when
 * that read failed.
 */
#include "scoring/saved_key.h"

#include <cstring>

#include "core/file_names.h"
#include "core/folder_entries.h"

bool TSavedKey::get(const std::string& folder, int16 key[][kSlots]) {
  const TRead& read = file_.get(in_folder(folder, qv_key_file), [](const std::string& path) {
    TRead r;
    r.ok = read_entry_file(path.c_str(), r.entry) == TEntryReadError::None;
    return r;
  });
  if (read.ok) std::memcpy(key, read.entry.picks, sizeof read.entry.picks);
  return read.ok;
}
