// Scoring/Chances: who can still win, how often and what they need, worked
// out behind a progress dialog with Cancel and shown as a table that can be
// sorted, printed and saved as CSV. Cancelled, it leaves every file and the
// bracket on screen as they were.
#include "scoring/chances_command.h"

#include <string>

#include "core/report_file.h"
#include "framework/task_dialogs.h"
#include "scoring/chances.h"
#include "ui/chances_table.h"
#include "ui/chances_texts.h"
#include "ui/known_chances.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/print_checked.h"

void TMyWindow::CmScoreChances() {
  TWindowReporter reporter(*this);
  // The pool folder's, wherever a file dialog left the current directory.
  TScoringRun run(reporter, file_save_inx, team, working_dir);
  TChancesCommand command;
  const TRunStatus gathered = command.gather(run);
  if (gathered.stopped) {
    if (gathered.message) show_message(*this, *gathered.message);
    return;
  }

  RunWithProgress(this, kCaptionChances, kChancesProgressLabel, [&](TProgress& progress) {
    TChancesOptions options;
    options.cancel = &progress.cancel;
    options.progress = [&progress](double fraction, std::uint64_t) {
      progress.fraction = fraction;
    };
    command.play_out(options);
  });
  if (command.result().cancelled) return;
  // The panel shows these figures too while they are of the pool it scores.
  known_chances_->Keep(pool_dir(), command.pool(), command.result());
  refresh_standings();

  if (TRunStatus st = command.write_table(); st.stopped && st.message) {
    show_message(*this, *st.message);
    return;
  }
  TTable dialog = chances_dialog_table(command.result(), command.pool());
  dialog.print_label = "&Print...";
  dialog.save_label = "&Save CSV...";
  dialog.details_hint = std::string(kChancesFiguresNote) + " Choose a row to see what it needs.";
  dialog.print = [this, &command, &dialog] {
    TTablePrintout printout = chances_printout(dialog, command.result(), command.pool());
    print_checked(*this, *Printer, printout);
  };
  dialog.save = [this, &command] {
    std::string path = "chances.csv";
    if (!SaveFileDialog(this, "Save the chances as CSV", "CSV files (*.csv)", path)) return;
    if (const TReportWrite written = write_report_file(path, command.csv());
        written != TReportWrite::Ok)
      show_message(*this, report_write_message(written, path));
  };
  ShowTable(this, dialog);
}
