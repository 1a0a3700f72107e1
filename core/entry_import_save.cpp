#include "core/entry_import_save.h"

#include <cstdio>

#include "core/entry_file.h"
#include "core/entry_names.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "sys/directory.h"
#include "sys/file_output.h"

namespace {

std::string entry_name(int number) {
  char name[kEntryNameSize];
  std::snprintf(name, sizeof name, "%s%03d.QVR", quorvane_contestant_file, number);
  return name;
}

// The next entry name of folder that nothing has, from number on, or "".
std::string free_name_from(const std::string& folder, int& number) {
  for (; number < kMaxEntryFiles; ++number) {
    std::string name = entry_name(number);
    if (!name_exists(in_folder(folder, name.c_str()).c_str())) return name;
  }
  return {};
}

// Saves row's entry as a new entry under the first free name from number
// on, taken only if nothing has it at that instant.
bool save_under_free_name(const std::string& folder, TImportRow& row, int& number) {
  for (;; ++number) {
    row.file_name = free_name_from(folder, number);
    if (row.file_name.empty()) return false;
    const std::string text = format_entry(row.file_name.c_str(), row.entry);
    const TReplaceResult result = replace_file(
        in_folder(folder, row.file_name.c_str()).c_str(),
        [&](TOutputFile& out) { return out.write(text); }, TPlaceMode::New);
    if (result != TReplaceResult::Taken) return result == TReplaceResult::Ok;
  }
}

}  // namespace

void plan_entry_names(const std::string& folder, std::vector<TImportRow>& rows) {
  int number = 0;
  for (TImportRow& row : rows) {
    if (!row.accepted()) continue;
    row.file_name = free_name_from(folder, number);
    if (row.file_name.empty())
      row.reasons.push_back(kMsgTooManyFiles);
    else
      ++number;
  }
}

int save_imported_entries(const std::string& folder, std::vector<TImportRow>& rows) {
  std::vector<TNewFile> files;
  std::vector<TImportRow*> saving;
  for (TImportRow& row : rows) {
    if (!row.accepted() || row.file_name.empty()) continue;
    files.push_back(
        {in_folder(folder, row.file_name.c_str()), format_entry(row.file_name.c_str(), row.entry)});
    saving.push_back(&row);
  }
  const std::vector<TReplaceResult> results = write_new_files(files);
  int saved = 0;
  int number = 0;
  for (std::size_t i = 0; i < saving.size(); ++i) {
    TImportRow& row = *saving[i];
    // A name taken meanwhile, or a folder where the batch could not write
    // (one that takes no new file): the entry is saved on its own.
    if (results[i] == TReplaceResult::Ok ||
        (results[i] != TReplaceResult::WriteFailed && save_under_free_name(folder, row, number))) {
      ++saved;
    } else {
      row.reasons.push_back(kMsgImportWriteFailed);
    }
  }
  return saved;
}
