#include "scoring/saved_key.h"

#include <cstring>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/folder_entries.h"

bool TSavedKey::get(const std::string& folder, int16 key[][kSlots]) {
  const std::string path = in_folder(folder, qv_key_file);
  const TFileVersion version = file_version(path.c_str());
  if (!known_ || folder != folder_ || !(version == version_)) {
    TEntry entry;
    read_ = version.id.known && read_entry_file(path.c_str(), entry) == TEntryReadError::None;
    std::memcpy(key_, entry.picks, sizeof key_);
    folder_ = folder;
    version_ = version;
    known_ = true;
  }
  if (read_) std::memcpy(key, key_, sizeof key_);
  return read_;
}
