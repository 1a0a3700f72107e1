// Pool/Export Entry Form...: the pool's entry form page, for contestants to
// fill in and send back as the form's text file.
#include <string>
#include <vector>

#include "core/entry_form_page.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/pool_settings.h"
#include "core/report_file.h"
#include "core/setup_file.h"
#include "framework/message_box.h"
#include "framework/task_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/pool_texts.h"

void TMyWindow::CmPoolExportForm() {
  // The rules the form names and asks for: a settings file with a bad line
  // is named, and no form is made under rules that are not the pool's.
  const TPoolSettingsRead settings = read_pool_settings(pool_dir());
  if (!settings.ok()) {
    show_message(*this, make_message(kCaptionExportForm, TMessageIcon::Exclamation, "%s",
                                     settings.error.c_str()));
    return;
  }
  char team[kTeams][kTeamNameSize] = {};
  if (read_setup_file(pool_file(setup_file_name).c_str(), team) != kTeams) {
    MessageBox(kMsgSetupShort, kCaptionExportForm, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::string path = pool_file("entry-form.html");
  if (!SaveFileDialog(this, kCaptionExportForm, kExportFormFilter, path)) return;
  const std::string page =
      entry_form_page(std::vector<std::string>(team, team + kTeams), settings.settings.rules);
  if (const TReportWrite written = write_report_file(path, page); written != TReportWrite::Ok) {
    show_message(*this, report_write_message(written, path));
    return;
  }
  show_message(
      *this, make_message(kCaptionFileSaved, TMessageIcon::None, kMsgExportFormDone, path.c_str()));
}
