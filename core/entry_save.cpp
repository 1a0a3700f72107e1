// Saving the pool state as an entry file or as the result key, and finding
// the next free entry name.
#include <cstdio>
#include <cstring>

#include "core/file_names.h"
#include "core/file_output.h"
#include "core/messages.h"
#include "ui/framework/directory.h"
#include "ui/framework/message_box.h"
#include "ui/my_window.h"

namespace {

bool write_entry(std::FILE* fh, const TMyWindow& w, const char* name) {
  bool ok = output_printf(fh, "QUORVANE DATA FILE %s\n", name) >= 0;
  ok = ok && output_printf(fh, "%s\n", w.last_name) >= 0;
  ok = ok && output_printf(fh, "%s\n", w.first_name) >= 0;
  for (int r = 0, n = 32; ok && r < kRounds; ++r, n /= 2) {
    ok = output_printf(fh, "PICKS-%d\n", n) >= 0;
    for (int s = 0; ok && s < n; ++s) ok = output_printf(fh, "%d\n", w.team_picks[r][s]) >= 0;
  }
  return ok;
}

}  // namespace

void TMyWindow::FileSave(int alg, int alg_0) {
  char r_s[kFileNameSize];
  char msg[kMessageSize];
  bool new_name = false;
  bool key_save = false;

  if (alg != ALG_RESULT_KEY && (std::strcmp(first_name, result_name_token) == 0 ||
                                std::strcmp(last_file_name, qv_key_file) == 0)) {
    // The key's bracket, renamed by hand: always a new entry, never the key.
    new_name = true;
  } else if (alg == ALG_RESULT_KEY) {
    key_save = true;
    std::snprintf(r_s, sizeof r_s, "%s", qv_key_file);
  } else if (file_was_loaded == 1) {
    std::snprintf(msg, sizeof msg, kMsgSaveQuestion, last_file_name);
    const int answer = MessageBox(msg, kCaptionSaveMethod, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      std::snprintf(r_s, sizeof r_s, "%s", last_file_name);
    } else {
      new_name = true;
    }
  } else {
    new_name = true;
  }

  if (working_dir[0]) change_dir(working_dir);
  // A new name is sought in the working directory, where it is written. When
  // none is free the save is cancelled and the bracket stays on screen.
  if (new_name && !set_next_file_inx(r_s)) return;

  const TReplaceResult result =
      replace_file(r_s, [&](std::FILE* fh) { return write_entry(fh, *this, r_s); });
  if (result != TReplaceResult::Ok) {
    std::snprintf(msg, sizeof msg,
                  result == TReplaceResult::OpenFailed ? kMsgOutputOpen : kMsgOutputWrite, r_s);
    MessageBox(msg, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
    return;
  }

  std::snprintf(msg, sizeof msg, key_save ? kMsgKeySaved : kMsgDataSaved, r_s);
  if (alg_0 != ALG_QUIET) MessageBox(msg, kCaptionFileSaved, MB_OK);
  not_saved_data = 0;
  if (key_save) {
    file_was_loaded = 0;
  } else {
    file_was_loaded = 1;
    std::snprintf(last_file_name, sizeof last_file_name, "%s", r_s);
  }
  Invalidate(true);
}

int TMyWindow::set_next_file_inx(char* out_file) {
  // Pass 1 from the current number, pass 2 from 0. A name is free when
  // nothing of that name exists: an entry we cannot read is still taken.
  for (int pass = 0; pass < 2; ++pass) {
    while (file_save_inx >= 0 && file_save_inx < 1000) {
      std::snprintf(out_file, 13, "%s%03d.QVR", quorvane_contestant_file, file_save_inx);
      if (!name_exists(out_file)) return 1;
      ++file_save_inx;
    }
    file_save_inx = 0;
  }
  MessageBox(kMsgTooManyFiles, kCaptionFileSaveError, MB_OK);
  return 0;
}
