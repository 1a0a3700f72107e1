// Loading an entry file or the result key into the pool state.
#include <cstdio>
#include <cstring>

#include "core/file_names.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "ui/framework/message_box.h"
#include "ui/my_window.h"

// Shows its own message when no line can be read, so callers only pass the 0 on and add no second
// box.
int TMyWindow::read_one_text_line(std::FILE* fh, char* r_s0) {
  if (!read_text_line(fh, r_s0, kEntryLineLimit)) {
    MessageBox(kMsgUnexpectedEnd, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}

// Returns 1 only when the whole file was taken over. For ALG_RESULT_KEY the name passed in is
// overwritten, so file_name must be a writable buffer of at least 20 bytes.
int TMyWindow::OpenFile(char* file_name, int alg, int alg_0) {
  char msg[kMessageSize];
  if (alg == ALG_RESULT_KEY) std::snprintf(file_name, 20, "%s", qv_key_file);

  std::FILE* fh = open_input(file_name);
  if (!fh) {
    if (alg == ALG_RESULT_KEY) {
      std::snprintf(msg, sizeof msg, kMsgNoResultFile, file_name);
      // A result key that cannot be opened still changes the pool state, unlike an entry file that
      // cannot be opened.
      std::snprintf(first_name, sizeof first_name, "%s", result_name_token);
      clear_team_picks();
      Invalidate(true);
    } else {
      std::snprintf(msg, sizeof msg, kMsgInputOpen, file_name);
    }
    MessageBox(msg, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }

  // Everything is read into local storage first: a file that fails half way
  // leaves the pool state as it was.
  char line[200];
  char new_last[kNameSize];
  char new_first[kNameSize];
  int16 picks[kRounds][kSlots];
  bool ok = read_one_text_line(fh, line);  // header line, not examined
  if (ok && (ok = read_one_text_line(fh, line))) {
    // Cuts the name to 20 characters; a shorter line already ended before this point.
    line[20] = '\0';
    std::snprintf(new_last, sizeof new_last, "%s", line);
  }
  if (ok && (ok = read_one_text_line(fh, line))) {
    line[20] = '\0';
    std::snprintf(new_first, sizeof new_first, "%s", line);
  }
  // n is the number of picks in the round: 32, then 16, then 8. It has to agree with kSlots >> r
  // in the copy below, because picks starts uninitialised.
  for (int r = 0, n = 32; ok && r < kRounds; ++r, n /= 2) {
    if (!(ok = read_one_text_line(fh, line))) break;
    char expected[16];
    // k is the length of the heading, 8 for "PICKS-16", and only that many characters are
    // compared, so text after it is ignored.
    const int k = std::snprintf(expected, sizeof expected, "PICKS-%d", n);
    if (std::strncmp(line, expected, static_cast<std::size_t>(k)) != 0) {
      std::fclose(fh);
      std::snprintf(msg, sizeof msg, kMsgFormatError, file_name);
      MessageBox(msg, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
    for (int s = 0; ok && s < n; ++s) {
      if ((ok = read_one_text_line(fh, line))) picks[r][s] = parse_pick(line);
    }
  }
  std::fclose(fh);
  if (!ok) return 0;

  if (alg != ALG_RESULT_KEY) {
    clean_name_stng(new_last);
    std::snprintf(last_name, sizeof last_name, "%s", new_last);
    clean_name_stng(new_first);
    std::snprintf(first_name, sizeof first_name, "%s", new_first);
  } else {
    // The names read from a key file are dropped; the token in first_name marks the picks as
    // results.
    std::snprintf(first_name, sizeof first_name, "%s", result_name_token);
    last_name[0] = '\0';
  }
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < (kSlots >> r); ++s) team_picks[r][s] = picks[r][s];

  if (alg_0 != ALG_QUIET) {
    std::snprintf(msg, sizeof msg, kMsgDataRead, file_name);
    MessageBox(msg, kCaptionFileLoaded, MB_OK);
  }
  QC_team_picks();
  Invalidate(true);
  not_saved_data = 0;
  file_was_loaded = 1;
  // Comes after the messages, which show the name as it was opened. It works on the caller's
  // buffer, and last_file_name takes what is left there.
  remove_path_info(file_name);
  std::snprintf(last_file_name, sizeof last_file_name, "%s", file_name);
  return 1;
}
