#include "core/entry_names.h"

#include <cstdio>
#include <cstring>

#include "core/file_names.h"
#include "core/folder_entries.h"
#include "sys/directory.h"

bool is_regular_entry_name(const char* name) {
  if (std::strlen(name) != 12) return false;
  if (std::strncmp(name, quorvane_contestant_file, 5) != 0) return false;
  for (int i = 5; i < 8; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return std::strcmp(name + 8, ".QVR") == 0;
}

bool next_free_entry_name(int16& file_save_inx, char* out) {
  return next_free_entry_name(file_save_inx, out, std::string());
}

bool next_free_entry_name(int16& file_save_inx, char* out, const std::string& folder) {
  // Pass 1 from the current number, pass 2 from 0. A name is free when
  // nothing of that name exists: an entry we cannot read is still taken.
  for (int pass = 0; pass < 2; ++pass) {
    while (file_save_inx >= 0 && file_save_inx < kMaxEntryFiles) {
      std::snprintf(out, kEntryNameSize, "%s%03d.QVR", quorvane_contestant_file, file_save_inx);
      if (!name_exists(in_folder(folder, out).c_str())) return true;
      ++file_save_inx;
    }
    file_save_inx = 0;
  }
  return false;
}
