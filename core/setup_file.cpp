// Reading the 64 team names from the setup file.
#include <cstdio>

#include "core/file_names.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "ui/framework/message_box.h"
#include "ui/my_window.h"

void TMyWindow::load_setup_file() {
  std::FILE* fh = open_input(setup_file_name);
  if (!fh) {
    char msg[kMessageSize];
    std::snprintf(msg, sizeof msg, kMsgSetupOpen, setup_file_name);
    MessageBox(msg, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  int i = 0;
  // Each line is read whole, so a long name cannot shift the teams after it;
  // a name keeps its first 19 characters.
  while (i < kTeams && read_whole_line(fh, team[i], sizeof team[i])) ++i;
  if (i != kTeams) MessageBox(kMsgSetupShort, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
  std::fclose(fh);
}
