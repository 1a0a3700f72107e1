// File/Open's choice of an entry: the pool's entries listed with their
// contestants' names, or the file dialog for an entry of another folder.
#include <cstdio>

#include "core/folder_entries.h"
#include "core/messages.h"
#include "framework/dialogs.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "sys/directory.h"
#include "ui/entry_texts.h"
#include "ui/my_window.h"

bool TMyWindow::choose_entry_file(std::string& path) {
  const std::vector<TFolderEntry> entries = read_folder_entries(working_dir);
  if (!entries.empty()) {
    TRowChoice choice;
    choice.caption = kCaptionOpenEntry;
    char heading[kMessageSize];
    std::snprintf(heading, sizeof heading, kOpenEntryHeading, pool_dir().c_str());
    choice.heading = heading;
    choice.columns = {kColumnFile, kColumnContestant, kColumnPicks};
    choice.other = kChoiceOtherFolder;
    for (const TFolderEntry& e : entries) {
      const bool read = e.error == TEntryReadError::None;
      choice.rows.push_back({e.file_name, read ? contestant_names(e.entry) : kNotAnEntry,
                             read ? std::to_string(kGames - empty_picks(e.entry)) : ""});
    }
    const int chosen = ChooseRow(this, choice);
    if (chosen == -1) return false;
    if (chosen >= 0 && chosen < static_cast<int>(entries.size())) {
      // As when the file is chosen in the file dialog: its folder becomes
      // current.
      if (working_dir[0]) change_dir(working_dir);
      path = pool_file(entries[static_cast<std::size_t>(chosen)].file_name.c_str());
      return true;
    }
  }
  TFileOpenDialog dialog(this, *FileData);
  if (dialog.Execute() != IDOK) return false;
  path = FileData->FileName;
  return true;
}
