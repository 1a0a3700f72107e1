// Pool/Import Entries... and File/Export Entries as CSV.
#include <cstdio>
#include <string>
#include <vector>

#include "core/entry_csv.h"
#include "core/entry_import.h"
#include "core/entry_import_save.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "core/report_file.h"
#include "core/setup_file.h"
#include "framework/dialogs.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "framework/task_dialogs.h"
#include "sys/directory.h"
#include "sys/file_input.h"
#include "sys/file_output.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/pool_texts.h"

namespace {

// Fills a message format with up to three strings. The format may hold only %s, so callers turn
// counts into text first; arguments it has no %s for are ignored. A result longer than the buffer
// is cut at kMessageSize - 1 characters.
std::string formatted(const char* format, const char* a, const char* b = "", const char* c = "") {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// Joins the report lines of the rows not accepted, one per line, and stops after the given number
// so that a long file does not flood the message box.
std::string refused_lines(const std::vector<TImportRow>& rows, std::size_t most = 12) {
  std::string text;
  std::size_t n = 0;
  for (const TImportRow& row : rows) {
    if (row.accepted()) continue;
    // Counted before the line is added: with 15 refused rows and a limit of 12, the thirteenth
    // adds "..." and ends the loop.
    if (++n > most) {
      text += "...\n";
      break;
    }
    text += import_report_line(row) + "\n";
  }
  return text;
}

}  // namespace

// Runs in stages: choose files, read them, check the rows, plan file names, show the outcome,
// save. The save comes only after the table is confirmed, so every return before it leaves without
// saving an entry.
void TMyWindow::CmPoolImportEntries() {
  TOpenSaveDialog::TData data(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT,
                              kImportFileFilter);
  TFileOpenDialog dialog(this, data);
  const bool chosen = dialog.Execute() == IDOK;
  // The file dialog makes the chosen file's folder current; the pool stays.
  if (working_dir[0]) change_dir(working_dir);
  if (!chosen) return;
  const std::vector<std::string> paths =
      data.FileNames.empty() ? std::vector<std::string>{data.FileName} : data.FileNames;
  // The files as the messages name them.
  std::string path;
  // This joined list is only for messages; the files are read through paths.
  for (const std::string& p : paths) path += (path.empty() ? "" : ", ") + p;
  path = shown_text(path, 400);

  char team[kTeams][kTeamNameSize] = {};
  if (read_setup_file(pool_file(setup_file_name).c_str(), team) != kTeams) {
    MessageBox(kMsgSetupShort, kCaptionImportEntries, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const std::vector<std::string> teams(team, team + kTeams);
  // A file that cannot be taken whole stops the import: nothing of the
  // others is saved either, as the batch command does without --skip-bad.
  const TImportFiles files = read_import_files(paths, teams);
  if (!files.errors.empty()) {
    std::string errors;
    for (const std::string& e : files.errors) errors += e + "\n";
    MessageBox(formatted(kMsgImportFilesRefused, errors.c_str()).c_str(), kCaptionImportEntries,
               MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The rows are checked against the entries already in the pool folder as well as the teams.
  std::vector<TImportRow> rows =
      check_import(files.brackets, teams, read_folder_entries(working_dir));
  // Names are planned before the table is built, because the table shows each accepted row's file
  // name.
  plan_entry_names(working_dir, rows);
  // Counted before the save, which can turn accepted rows into refused ones; the later comparison
  // with saved needs this earlier figure.
  int accepted = 0;
  for (const TImportRow& row : rows) accepted += row.accepted() ? 1 : 0;
  if (accepted == 0) {
    MessageBox(formatted(kMsgImportNothing, path.c_str(), refused_lines(rows).c_str()).c_str(),
               kCaptionImportEntries, MB_OK | MB_ICONEXCLAMATION);
    return;
  }

  TRowChoice table;
  table.caption = kCaptionImportEntries;
  char heading[kMessageSize];
  // With 20 rows of which 17 are accepted, the heading gets 17 and 3.
  std::snprintf(heading, sizeof heading, kImportHeading, accepted,
                static_cast<int>(rows.size()) - accepted);
  table.heading = heading;
  table.columns = {kImportColumnLine, kImportColumnNames, kImportColumnResult};
  table.accept = kImportButton;
  for (const TImportRow& row : rows) {
    std::string result;
    if (row.accepted()) {
      result = formatted(kImportAcceptedAs, row.file_name.c_str());
    } else {
      std::string reasons;
      // The separator goes before every reason but the first, giving "a; b".
      for (const std::string& r : row.reasons) reasons += (reasons.empty() ? "" : "; ") + r;
      result = formatted(kImportRefused, reasons.c_str());
    }
    char line[16];
    std::snprintf(line, sizeof line, "%4d", row.line);
    table.rows.push_back({line, shown_text(contestant_names(row.entry)), result});
  }
  // Which row was chosen does not matter: any answer but a negative one imports all accepted rows.
  if (ChooseRow(this, table) < 0) return;

  const int saved = save_imported_entries(working_dir, rows);
  char count[16];
  std::snprintf(count, sizeof count, "%d", saved);
  if (saved < accepted) {
    std::string failed;
    // A row that is refused but has a file name got as far as the planning and failed in the save;
    // rows refused without a name were already shown in the table.
    for (const TImportRow& row : rows)
      if (!row.accepted() && !row.file_name.empty()) failed += import_report_line(row) + "\n";
    MessageBox(formatted(kMsgImportSomeFailed, count, path.c_str(), failed.c_str()).c_str(),
               kCaptionFileSaveError, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  show_message(*this, TMessage{formatted(kMsgImportDone, count, path.c_str()),
                               kCaptionFileSaved,
                               TMessageIcon::None,
                               {}});
}

// The file is chosen first, and the dialog may replace the suggested path; a cancel ends the
// command before anything is read or written.
void TMyWindow::CmFileExportCsv() {
  std::string path = pool_file("entries.csv");
  if (!SaveFileDialog(this, kCaptionExportCsv, kExportCsvFilter, path)) return;
  char team[kTeams][kTeamNameSize] = {};
  if (read_setup_file(pool_file(setup_file_name).c_str(), team) != kTeams) {
    MessageBox(kMsgSetupShort, kCaptionExportCsv, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const std::vector<TFolderEntry> entries = read_folder_entries(working_dir);
  const std::string csv =
      format_entries_csv(entries, std::vector<std::string>(team, team + kTeams));
  if (const TReportWrite written = write_report_file(path, csv); written != TReportWrite::Ok) {
    show_message(*this, report_write_message(written, path));
    return;
  }
  int written = 0;
  // Files that could not be read as entries are left out of the count: ten files with two
  // unreadable report 8.
  for (const TFolderEntry& e : entries) written += e.error == TEntryReadError::None ? 1 : 0;
  char count[16];
  std::snprintf(count, sizeof count, "%d", written);
  show_message(*this, TMessage{formatted(kMsgExportCsvDone, count, path.c_str()),
                               kCaptionFileSaved,
                               TMessageIcon::None,
                               {}});
}
