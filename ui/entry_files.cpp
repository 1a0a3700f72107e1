// Loading and saving the bracket shown (an entry or the result key), the
// next free entry name, and the team names of the setup file.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/entry_file.h"
#include "core/entry_names.h"
#include "core/entry_save.h"
#include "core/file_names.h"
#include "core/key_history.h"
#include "core/messages.h"
#include "core/setup_file.h"
#include "core/text_helpers.h"
#include "framework/message_box.h"
#include "sys/directory.h"
#include "sys/file_input.h"
#include "sys/file_output.h"
#include "sys/text_lines.h"
#include "ui/entry_texts.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"

namespace {

// The folder part of a file name ("." for a bare name).
std::string folder_of(const char* file_name) {
  const char* sep = std::strrchr(file_name, '/');
  if (!sep) return ".";
  return sep == file_name ? "/" : std::string(file_name, static_cast<std::size_t>(sep - file_name));
}

// Whether the entry may be saved over name, which another program changed
// or removed since the window loaded it: asked, No being the safe answer.
bool may_save_over(TMyWindow& w, const TEntryDiskCheck& check, const char* name) {
  if (check.change != TDiskChange::Changed && check.change != TDiskChange::Gone) return true;
  char msg[kMessageSize];
  if (check.change == TDiskChange::Gone) {
    std::snprintf(msg, sizeof msg, kMsgEntryGone, name);
  } else if (!check.entry_on_disk) {
    std::snprintf(msg, sizeof msg, kMsgEntryNoLongerEntry, name);
  } else {
    std::snprintf(msg, sizeof msg, kMsgEntryChangedOnDisk, name,
                  check.names_on_disk.empty() ? kNoNames : check.names_on_disk.c_str());
  }
  return w.MessageBox(msg, kCaptionFileChanged, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
         IDYES;
}

}  // namespace

int TMyWindow::read_one_text_line(std::FILE* fh, char* r_s0) {
  TTextReader reader(fh);
  if (!reader.read_line(r_s0, kEntryLineLimit)) {
    MessageBox(kMsgUnexpectedEnd, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}

void TMyWindow::load_setup_file() {
  // Read once a start, so its messages show once a start.
  for (const TMessage& m : read_pool_setup(working_dir, team, &loaded_setup, kSetupCompareLimit))
    show_message(*this, m);
}

int TMyWindow::OpenFile(char* file_name, int alg, int alg_0) {
  end_what_if();  // another bracket, or the key as saved, takes its place
  if (alg == ALG_RESULT_KEY) std::snprintf(file_name, 20, "%s", qv_key_file);

  // Everything is read into an entry of its own first: a file that fails
  // half way leaves the pool state as it was.
  TEntry entry;
  std::string bytes;
  const TEntryReadError error = read_entry_file(file_name, entry, &bytes);
  if (error == TEntryReadError::Open && alg == ALG_RESULT_KEY) {
    // An empty key, with nothing of the bracket it replaces: neither its
    // last name nor its file, and no edits left to ask about.
    std::snprintf(first_name, sizeof first_name, "%s", result_name_token);
    last_name[0] = '\0';
    last_file_name[0] = '\0';
    clear_team_picks();
    not_saved_data = 0;
    file_was_loaded = 0;
    file_from_other_dir = 0;
    loaded_entry = {};
    forget_edits();
    Invalidate(true);
    show_message(*this, make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgNoResultFile,
                                     file_name));
    return 0;
  }
  if (error != TEntryReadError::None) {
    show_message(*this, entry_read_message(error, file_name));
    return 0;
  }

  if (alg != ALG_RESULT_KEY) {
    std::memcpy(last_name, entry.last_name, sizeof last_name);
    std::memcpy(first_name, entry.first_name, sizeof first_name);
  } else {
    std::snprintf(first_name, sizeof first_name, "%s", result_name_token);
    last_name[0] = '\0';
  }
  // Only the used slots come from the file; the others keep what they held.
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < games_in_round(r); ++s) team_picks[r][s] = entry.picks[r][s];
  tie_break = entry.tie_break;

  if (alg_0 != ALG_QUIET) {
    show_message(*this,
                 make_message(kCaptionFileLoaded, TMessageIcon::None, kMsgDataRead, file_name));
  }
  // An entry of another folder is not one of this pool's, whatever its name.
  file_from_other_dir = alg != ALG_RESULT_KEY && working_dir[0] &&
                                !same_directory(folder_of(file_name).c_str(), working_dir)
                            ? 1
                            : 0;
  // What was read, for a save to see whether another program wrote over the
  // file or renamed it meanwhile.
  loaded_entry =
      alg != ALG_RESULT_KEY ? entry_on_disk(file_name, std::move(bytes)) : TEntryOnDisk{};
  Invalidate(true);
  not_saved_data = 0;
  forget_edits();
  file_was_loaded = 1;
  remove_path_info(file_name);
  std::snprintf(last_file_name, sizeof last_file_name, "%s", file_name);
  return 1;
}

void TMyWindow::FileSave(int alg, int alg_0) {
  char r_s[kFileNameSize];
  bool new_name = false;
  bool key_save = false;
  bool from_other_dir = false;

  if (alg != ALG_RESULT_KEY &&
      (is_key_name(first_name) || std::strcmp(last_file_name, qv_key_file) == 0)) {
    // The key's bracket, renamed by hand: always a new entry, never the key.
    new_name = true;
  } else if (alg == ALG_RESULT_KEY) {
    key_save = true;
    std::snprintf(r_s, sizeof r_s, "%s", qv_key_file);
  } else if (file_was_loaded == 1 && file_from_other_dir == 1) {
    // Its name is another folder's: saved under a new number, and said so.
    new_name = true;
    from_other_dir = true;
  } else if (file_was_loaded == 1) {
    if (working_dir[0]) change_dir(working_dir);
    // A scoring run may have given an oddly named file a regular name since
    // it was loaded: the save goes there, never to a second file of the
    // same contestant under the old name.
    follow_renamed_entry();
    char msg[kMessageSize];
    std::snprintf(msg, sizeof msg, kMsgSaveQuestion, last_file_name);
    const int answer = MessageBox(msg, kCaptionSaveMethod, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      // Looked at again: the question may have waited while another window
      // saved.
      const TEntryDiskCheck check = follow_renamed_entry();
      if (!may_save_over(*this, check, last_file_name)) return;
      std::snprintf(r_s, sizeof r_s, "%s", last_file_name);
    } else {
      new_name = true;
    }
  } else {
    new_name = true;
  }

  if (working_dir[0]) change_dir(working_dir);

  TEntry entry;
  std::memcpy(entry.last_name, last_name, sizeof entry.last_name);
  std::memcpy(entry.first_name, first_name, sizeof entry.first_name);
  std::memcpy(entry.picks, team_picks, sizeof entry.picks);
  entry.tie_break = tie_break;
  if (key_save) {
    // The key has no contestant's name, whatever the bracket held.
    entry.last_name[0] = '\0';
    std::snprintf(entry.first_name, sizeof entry.first_name, "%s", result_name_token);
    // The key it replaces is kept first; a key that cannot be kept is not
    // replaced.
    if (keep_current_key(pool_dir(), std::time(nullptr), entry.picks) == TKeepResult::Failed) {
      show_message(*this, make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgKeyNotKept,
                                       pool_file(kKeyHistoryFolder).c_str()));
      return;
    }
  }
  // A new name is sought in the pool folder, made current above, where it is
  // written under its bare name. When none is free the save is cancelled and
  // the bracket stays on screen.
  std::string name = new_name ? std::string() : std::string(r_s);
  std::string text;
  const TEntrySave result =
      save_entry_file(std::string(), name, entry, new_name, file_save_inx, text);
  if (result == TEntrySave::NoFreeName) {
    MessageBox(kMsgTooManyFiles, kCaptionFileSaveError, MB_OK);
    return;
  }
  std::snprintf(r_s, sizeof r_s, "%s", name.c_str());
  if (result != TEntrySave::Ok) {
    show_message(
        *this,
        make_message(kCaptionFileError, TMessageIcon::Exclamation,
                     result == TEntrySave::OpenFailed ? kMsgOutputOpen : kMsgOutputWrite, r_s));
    return;
  }

  if (alg_0 != ALG_QUIET && from_other_dir) {
    show_message(*this, make_message(kCaptionSavedAsNewEntry, TMessageIcon::Exclamation,
                                     kMsgSavedAsNewEntry, pool_file(r_s).c_str()));
  } else if (alg_0 != ALG_QUIET) {
    show_message(*this, make_message(kCaptionFileSaved, TMessageIcon::None,
                                     key_save ? kMsgKeySaved : kMsgDataSaved, r_s));
  }
  not_saved_data = 0;
  undo_history.MarkSaved(bracket_state());
  if (key_save) {
    file_was_loaded = 0;
    loaded_entry = {};
  } else {
    file_was_loaded = 1;
    file_from_other_dir = 0;
    std::snprintf(last_file_name, sizeof last_file_name, "%s", r_s);
    loaded_entry = entry_on_disk(r_s, std::move(text));
  }
  Invalidate(true);
  refresh_standings();
}

TEntryDiskCheck TMyWindow::follow_renamed_entry() {
  TEntryDiskCheck check = check_entry_on_disk(loaded_entry, last_file_name);
  if (check.change == TDiskChange::Renamed) {
    std::snprintf(last_file_name, sizeof last_file_name, "%s", check.name.c_str());
    Invalidate(true);  // the title names the file
    check = {};
  }
  return check;
}

bool TMyWindow::reload_changed_setup() {
  std::string now;
  if (!read_file(pool_file(setup_file_name).c_str(), now, kSetupCompareLimit) ||
      now == loaded_setup)
    return false;
  load_setup_file();
  Invalidate(true);
  return true;
}

std::string TMyWindow::pool_dir() const {
  return working_dir[0] ? std::string(working_dir) : std::string(".");
}

std::string TMyWindow::pool_file(const char* name) const {
  if (!working_dir[0]) return name;
  std::string path = working_dir;
  if (path.back() != '/') path += '/';
  return path + name;
}

int TMyWindow::set_next_file_inx(char* out_file) {
  if (next_free_entry_name(file_save_inx, out_file)) return 1;
  MessageBox(kMsgTooManyFiles, kCaptionFileSaveError, MB_OK);
  return 0;
}
