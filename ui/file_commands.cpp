// File/New, Open and Save, Scoring/Load Key and Save Key.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/key_history.h"
#include "core/messages.h"
#include "framework/dialogs.h"
#include "framework/message_box.h"
#include "sys/directory.h"
#include "ui/my_window.h"

void TMyWindow::CmFileNew() {
  if (!CanClose()) return;
  // The edits were saved or discarded in the close query: none are left.
  empty_bracket();
  Invalidate(true);
}

void TMyWindow::CmFileOpen() {
  if (!CanClose()) return;
  std::string path;
  if (!choose_entry_file(path)) return;
  open_entry_path(path);
}

void TMyWindow::open_entry_path(const std::string& path) {
  // The name is a path of any length; OpenFile cuts it in place.
  std::vector<char> name(path.begin(), path.end());
  name.resize(name.size() < 20 ? 20 : name.size() + 1, '\0');
  OpenFile(name.data(), 0, 0);
  FileData->FileName = name.data();
}

void TMyWindow::open_pool_entry(const std::string& file_name) {
  if (!CanClose()) return;
  // As when the file is chosen in the dialog: its folder becomes current.
  if (working_dir[0]) change_dir(working_dir);
  open_entry_path(pool_file(file_name.c_str()));
}

void TMyWindow::CmFileSave() {
  if (what_if()) return;
  if (is_key_name(first_name) || (!first_name[0] && !last_name[0])) {
    MessageBox(kMsgNoContestantName, kCaptionDataError, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (!entry_save_checked()) return;
  FileSave(0, 0);
}

void TMyWindow::CmScoreLoad() {
  // Loading the key replaces the bracket on screen: unsaved edits are asked
  // about first, as New and Open do.
  if (!CanClose()) return;
  char r_s[20];
  OpenFile(r_s, ALG_RESULT_KEY, 0);
}

bool TMyWindow::key_save_asked() {
  // What the save would do to the key on disk is said with the question,
  // and No, the safe answer, is the one Enter presses.
  TEntry saved;
  const TEntryReadError error = read_entry_file(pool_file(qv_key_file).c_str(), saved);
  const std::string question = std::string(kMsgSaveAsKey) + " " +
                               (error == TEntryReadError::None || error == TEntryReadError::Open
                                    ? key_change_sentence(compare_keys(saved.picks, team_picks),
                                                          error == TEntryReadError::None)
                                    : std::string(kMsgKeyUnreadable));
  return MessageBox(question.c_str(), kCaptionResultKey,
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void TMyWindow::CmScoreSave() {
  if (what_if()) {
    CmWhatIfApply();
    return;
  }
  if (!is_key_name(first_name)) {
    if (!key_save_asked()) return;
    std::snprintf(first_name, sizeof first_name, "%s", result_name_token);
    last_name[0] = '\0';
    tie_break = kNoTieBreak;  // a contestant's guess is no real total
    FileSave(ALG_RESULT_KEY, 0);
    Invalidate(true);
    return;
  }
  FileSave(ALG_RESULT_KEY, 0);
}
