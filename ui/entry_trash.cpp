/*
 * Takes an entry out of the pool by renaming its file into a subfolder of the pool folder, under a
 * name stamped with the time of the move. The menu command checks that the bracket shown came from
 * an entry file of this pool that still exists, asks, and only then moves it, clears the bracket
 * and refreshes the standings. A failed move leaves the bracket on screen.
 */
#include "ui/entry_trash.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "framework/message_box.h"
#include "sys/directory.h"
#include "ui/entry_texts.h"
#include "ui/my_window.h"

std::string trash_name(const std::string& folder, const std::string& file_name, std::time_t time) {
  // Splits at the last dot: "ENTRY003.QVR" gives "ENTRY003" and ".QVR". Without a dot, substr(0,
  // npos) takes the whole name as the stem.
  const std::size_t dot = file_name.rfind('.');
  const std::string stem = file_name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : file_name.substr(dot);
  std::tm local{};
  localtime_r(&time, &local);
  char stamp[32];
  // std::tm counts years from 1900 and months from 0, so 126 and 11 are written as 2026 and 12.
  std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  const std::string trash = in_folder(folder, kTrashFolder);
  std::string name = stem + stamp + ext;
  // The stamp stops at the minute, so the same file name deleted twice within one minute would
  // collide; the second gets "-2".
  for (int n = 2; name_exists(in_folder(trash, name.c_str()).c_str()); ++n)
    name = stem + stamp + "-" + std::to_string(n) + ext;
  return name;
}

TTrashResult move_to_trash(const std::string& folder, const std::string& file_name,
                           std::time_t time) {
  TTrashResult out;
  const std::string trash = in_folder(folder, kTrashFolder);
  std::error_code ec;
  std::filesystem::create_directory(trash, ec);
  // create_directory also returns false for a folder that is already there, so this test decides
  // instead. It also stops the move when a plain file has the folder's name.
  if (!std::filesystem::is_directory(trash, ec)) return out;
  const std::string name = trash_name(folder, file_name, time);
  // rename_file never replaces: a name taken meanwhile fails the move.
  if (!rename_file(in_folder(folder, file_name.c_str()).c_str(),
                   in_folder(trash, name.c_str()).c_str()))
    return out;
  out.ok = true;
  out.moved_to = std::string(kTrashFolder) + "/" + name;
  return out;
}

void TMyWindow::CmPoolDeleteEntry() {
  // Only an entry of this pool, loaded from its file, is deleted.
  if (file_was_loaded != 1 || file_from_other_dir == 1 || !last_file_name[0] ||
      is_key_name(first_name) || std::strcmp(last_file_name, qv_key_file) == 0) {
    MessageBox(kMsgDeleteWhat, kCaptionDeleteEntry, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Copied because empty_bracket clears last_file_name, and the closing message still needs the
  // name.
  const std::string file = last_file_name;
  const std::string path = pool_file(file.c_str());
  char msg[kMessageSize];
  // The file may have gone since it was loaded; then there is nothing to ask about.
  if (!name_exists(path.c_str())) {
    std::snprintf(msg, sizeof msg, kMsgDeleteGone, file.c_str());
    MessageBox(msg, kCaptionDeleteEntry, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The question names what the file holds now, which is what is moved.
  TEntry on_disk;
  const std::string names = read_entry_file(path.c_str(), on_disk) == TEntryReadError::None
                                ? contestant_names(on_disk)
                                : std::string();
  std::snprintf(msg, sizeof msg, kMsgDeleteQuestion, file.c_str(),
                names.empty() ? kNoNames : names.c_str());
  if (MessageBox(msg, kCaptionDeleteEntry, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  const TTrashResult moved = move_to_trash(working_dir, file, std::time(nullptr));
  if (!moved.ok) {
    std::snprintf(msg, sizeof msg, kMsgDeleteFailed, file.c_str());
    MessageBox(msg, kCaptionDeleteEntry, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // An empty bracket in its place, as after File/New, with nothing to save.
  empty_bracket();
  Invalidate(true);
  refresh_standings();
  std::snprintf(msg, sizeof msg, kMsgDeleted, file.c_str(), moved.moved_to.c_str());
  if (!ShowNote(msg, kCaptionDeleteEntry)) MessageBox(msg, kCaptionDeleteEntry, MB_OK);
}
