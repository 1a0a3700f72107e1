// Scoring/Chances: who can still win, how often and what they need, worked
// out behind a progress dialog with Cancel and shown as a table that can be
// sorted, printed and saved as CSV. Cancelled, it leaves every file and the
// bracket on screen as they were.
#include "scoring/chances_command.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/display_name.h"
#include "core/report_file.h"
#include "framework/task_dialogs.h"
#include "print/lines_printout.h"
#include "scoring/chances.h"
#include "scoring/chances_report.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/print_checked.h"

namespace {

constexpr char kCaptionChances[] = "Chances";
constexpr char kProgressLabel[] = "Playing out the open games...";
constexpr char kRootingHeading[] =
    "What tonight's games mean (its chance of finishing first, alone or tied: now -> if the game "
    "goes that way)";
constexpr char kEstimated[] = ", estimated";

std::string number(double v, const char* format) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

std::string place(int p) {
  return p == kUnknownPlace ? "" : std::to_string(p);
}

TTable chances_dialog_table(const TChancesResult& result, const TPool& pool) {
  TTable t;
  t.caption = kCaptionChances;
  char heading[256];
  std::snprintf(heading, sizeof heading,
                result.exact ? "%d open games: all %llu outcomes played out."
                             : "%d open games: estimated from %llu sampled outcomes (95%% "
                               "margin %.2f points); places are not worked out.",
                result.open_games, static_cast<unsigned long long>(result.outcomes), result.margin);
  t.heading = heading;
  t.columns = {{"Name", false},    {"File", false}, {"Total", true},     {"Max", true},
               {"Best", true},     {"Worst", true}, {"Won alone", true}, {"Tied", true},
               {"Chance %", true}, {"Tie %", true}, {"Seeded %", true},  {"Seeded tie %", true}};
  t.sort_column = 8;  // the chance of finishing first, highest first
  t.sort_descending = true;
  t.fixed_width_details = true;  // the rooting guide's columns
  for (std::size_t i = 0; i < result.entries.size(); ++i) {
    const TEntryChances& e = result.entries[i];
    const std::string name = display_name(pool.brackets()[i]);
    t.rows.push_back({name, pool.files()[i], std::to_string(e.total), std::to_string(e.max_total),
                      place(e.best_place), place(e.worst_place), std::to_string(e.won_alone),
                      std::to_string(e.tied_first), number(e.chance, "%.3f"),
                      number(e.tie_chance, "%.3f"), number(e.seeded_chance, "%.3f"),
                      number(e.seeded_tie_chance, "%.3f")});
    if (e.won_alone + e.tied_first == 0) {
      t.details.push_back(name + " can no longer finish first.");
      continue;
    }
    std::string details = name + " can still finish first.\n" + chances_needs_text(e, pool.teams());
    const std::string games = chances_rooting_text(result, i, pool.teams());
    if (!games.empty())
      details +=
          std::string("\n") + kRootingHeading + (result.exact ? "" : kEstimated) + ":\n" + games;
    t.details.push_back(details);
  }
  return t;
}

}  // namespace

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

  RunWithProgress(this, kCaptionChances, kProgressLabel, [&](TProgress& progress) {
    TChancesOptions options;
    options.cancel = &progress.cancel;
    options.progress = [&progress](double fraction, std::uint64_t) {
      progress.fraction = fraction;
    };
    command.play_out(options);
  });
  if (command.result().cancelled) return;

  if (TRunStatus st = command.write_table(); st.stopped && st.message) {
    show_message(*this, *st.message);
    return;
  }
  TTable dialog = chances_dialog_table(command.result(), command.pool());
  dialog.print_label = "&Print...";
  dialog.save_label = "&Save CSV...";
  dialog.details_hint = "Choose a row to see what it needs.";
  dialog.print = [this, &command] {
    TLinesPrintout printout(kCaptionChances, split_lines(command.table()));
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
