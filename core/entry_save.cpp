/*
 * Formats an entry as text and puts it in a folder through replace_file, either over the file
 * called name or under an entry name that nothing uses. The formatting stands inside the loop
 * because it takes the file name, so a retry under another name writes text made for that name.
 */
#include "core/entry_save.h"

#include <string_view>

#include "core/entry_file.h"
#include "core/entry_names.h"
#include "core/folder_entries.h"
#include "sys/file_output.h"

TEntrySave save_entry_file(const std::string& folder, std::string& name, const TEntry& entry,
                           bool new_name, int16& file_save_inx, std::string& text) {
  char free_name[kEntryNameSize];
  if (new_name) {
    if (!next_free_entry_name(file_save_inx, free_name, folder)) return TEntrySave::NoFreeName;
    name = free_name;
  }
  for (;;) {
    text = format_entry(name.c_str(), entry);
    // Written a line at a time, each write checked.
    const TReplaceResult result = replace_file(
        in_folder(folder, name.c_str()).c_str(),
        [&](TOutputFile& out) {
          for (std::size_t pos = 0; pos < text.size();) {
            // Each piece keeps its line feed: "a\nb" goes out as "a\n" and then "b", the last
            // piece ending with the text.
            const std::size_t feed = text.find('\n', pos);
            const std::size_t end = feed == std::string::npos ? text.size() : feed + 1;
            if (!out.write(std::string_view(text).substr(pos, end - pos))) return false;
            pos = end;
          }
          return true;
        },
        new_name ? TPlaceMode::New : TPlaceMode::Replace);
    switch (result) {
      case TReplaceResult::Ok:
        return TEntrySave::Ok;
      case TReplaceResult::OpenFailed:
        return TEntrySave::OpenFailed;
      case TReplaceResult::WriteFailed:
        return TEntrySave::WriteFailed;
      case TReplaceResult::Taken:
        break;
    }
    // The number just tried is in use by now, so the search goes on one past it.
    ++file_save_inx;
    if (!next_free_entry_name(file_save_inx, free_name, folder)) return TEntrySave::NoFreeName;
    name = free_name;
  }
}
