#include "core/entry_import_save.h"

#include "core/entry_file.h"
#include "core/entry_names.h"
#include "core/entry_save.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "sys/file_output.h"

void plan_entry_names(const std::string& folder, std::vector<TImportRow>& rows) {
  int16 number = 0;
  for (TImportRow& row : rows) {
    if (!row.accepted()) continue;
    // The search starts again from 0 when it reaches the end: a name found
    // there is one planned already.
    char name[kEntryNameSize];
    const int16 from = number;
    if (!next_free_entry_name(number, name, folder) || number < from) {
      number = kMaxEntryFiles;
      row.file_name.clear();
      row.reasons.push_back(kMsgTooManyFiles);
      continue;
    }
    row.file_name = name;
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
  int16 number = 0;
  std::string text;
  for (std::size_t i = 0; i < saving.size(); ++i) {
    TImportRow& row = *saving[i];
    // A name taken meanwhile, or a folder where the batch could not write
    // (one that takes no new file): the entry is saved on its own.
    if (results[i] == TReplaceResult::Ok ||
        (results[i] != TReplaceResult::WriteFailed &&
         save_entry_file(folder, row.file_name, row.entry, true, number, text) == TEntrySave::Ok)) {
      ++saved;
    } else {
      row.reasons.push_back(kMsgImportWriteFailed);
    }
  }
  return saved;
}
