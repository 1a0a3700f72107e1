// Scoring/Chances: who can still win, how often and what they need, worked
// out behind a progress dialog with Cancel and shown as a table that can be
// sorted, printed and saved as CSV. Cancelled, it leaves every file and the
// bracket on screen as they were.
#include "scoring/chances_command.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/display_name.h"
#include "core/pool_settings.h"
#include "core/report_file.h"
#include "framework/task_dialogs.h"
#include "print/printed_date.h"
#include "print/table_printout.h"
#include "scoring/chances.h"
#include "scoring/chances_report.h"
#include "ui/chances_texts.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/print_checked.h"

namespace {

std::string number(double v, const char* format) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

std::string place(int p) {
  return p == kUnknownPlace ? "" : std::to_string(p);
}

// The sort column: the chance of finishing first, alone or tied, by which
// CHANCES.TXT ranks too.
constexpr int kFirstColumn = 6;

// Expected winnings are shown when the pool pays out and the run worked
// them out (the pot is then shared out over the entries).
bool shows_expected(const TChancesResult& result, const TPool& pool) {
  if (pool.rules().fee_cents <= 0 || result.cancelled) return false;
  double sum = 0;
  for (const TEntryChances& e : result.entries) sum += e.expected;
  return sum > 0;
}

TTable chances_dialog_table(const TChancesResult& result, const TPool& pool) {
  TTable t;
  t.caption = kCaptionChances;
  char heading[256];
  std::snprintf(heading, sizeof heading,
                result.exact ? "%d open games: all %llu outcomes played out."
                             : "%d open games: estimated from %llu sampled outcomes (95%% "
                               "margin %.2f points).",
                result.open_games, static_cast<unsigned long long>(result.outcomes), result.margin);
  t.heading = heading;
  if (!result.places_known) {
    char note[160];
    if (result.exact)
      std::snprintf(note, sizeof note, kPlacesNotFound, result.open_games);
    else
      std::snprintf(note, sizeof note, "%s", kPlacesSampled);
    t.heading += std::string("\n") + note;
  }
  const bool expected = shows_expected(result, pool);
  const std::string currency = pool.rules().currency;
  t.columns = {{"Name", false},
               {"File", false, true},
               {"Total", true, false, kTipTotal},
               {"Max", true, false, kTipMax},
               {"Best", true, false, kTipBest},
               {"Worst", true, false, kTipWorst},
               {"First %", true, false, kTipFirst},
               {"Alone %", true, false, kTipAlone},
               {"Seeded first %", true, false, kTipSeededFirst},
               {"Seeded alone %", true, false, kTipSeededAlone}};
  if (expected) {
    t.columns.push_back({"Expected " + currency, true, false, kTipExpected});
    t.columns.push_back({"Seeded exp. " + currency, true, false, kTipSeededExpected});
  }
  t.columns.push_back({"Won alone", true, true, kTipWonAlone});
  t.columns.push_back({"Tied", true, true, kTipTied});
  t.sort_column = kFirstColumn;  // highest first, ties as CHANCES.TXT ranks them
  t.sort_descending = true;
  std::vector<int> rank;
  for (std::size_t i : chances_rank_order(result, rank)) t.row_order.push_back(static_cast<int>(i));
  t.fixed_width_details = true;  // the rooting guide's columns
  for (std::size_t i = 0; i < result.entries.size(); ++i) {
    const TEntryChances& e = result.entries[i];
    const std::string name = display_name(pool.brackets()[i]);
    std::vector<std::string> row = {name,
                                    pool.files()[i],
                                    std::to_string(e.total),
                                    std::to_string(e.max_total),
                                    place(e.best_place),
                                    place(e.worst_place),
                                    number(e.chance + e.tie_chance, "%.3f"),
                                    number(e.chance, "%.3f"),
                                    number(e.seeded_chance + e.seeded_tie_chance, "%.3f"),
                                    number(e.seeded_chance, "%.3f")};
    if (expected) {
      row.push_back(number(e.expected, "%.2f"));
      row.push_back(number(e.seeded_expected, "%.2f"));
    }
    row.push_back(std::to_string(e.won_alone));
    row.push_back(std::to_string(e.tied_first));
    t.rows.push_back(std::move(row));
    const std::string unplaced =
        result.places_known && (e.best_place == kUnknownPlace || e.worst_place == kUnknownPlace)
            ? std::string("\n") + kPlaceNotFound
            : std::string();
    if (e.won_alone + e.tied_first == 0) {
      t.details.push_back(name + " can no longer finish first." + unplaced);
      continue;
    }
    std::string details = name + " can still finish first." + unplaced + "\n" +
                          chances_needs_text(e, pool.teams(), TNeedsWording::Details);
    const std::string games = chances_rooting_text(result, i, pool.teams());
    if (!games.empty())
      details +=
          std::string("\n") + kRootingHeading + (result.exact ? "" : kEstimated) + ":\n" + games;
    t.details.push_back(details);
  }
  return t;
}

// The dialog's table as printed: ranked as CHANCES.TXT ranks, under the
// pool's name, the date and the run's heading.
TTablePrintout chances_printout(const TTable& shown, const TChancesResult& result,
                                const TPool& pool) {
  TTable printed = shown;
  printed.caption = kPrintTitle;
  const TPoolSettingsRead settings = read_pool_settings(pool.folder());
  const std::string name = settings.ok() ? trimmed_setting(settings.settings.name) : std::string();
  if (!name.empty()) printed.caption += ": " + name;
  std::vector<int> rank;
  const std::vector<std::size_t> order = chances_rank_order(result, rank);
  std::vector<int> rank_of(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) rank_of[order[k]] = rank[k];
  printed.columns.insert(printed.columns.begin(), TTableColumn{"Rank", true});
  for (std::size_t i = 0; i < printed.rows.size(); ++i)
    printed.rows[i].insert(printed.rows[i].begin(),
                           i < rank_of.size() ? std::to_string(rank_of[i]) : std::string());
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= shown.heading.size()) {
    std::size_t end = shown.heading.find('\n', start);
    if (end == std::string::npos) end = shown.heading.size();
    lines.push_back(shown.heading.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(kFiguresNote);
  const std::string date = printed_date();
  if (!date.empty()) lines.push_back("Printed " + date);
  return TTablePrintout(kCaptionChances, printed, std::move(lines));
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
  dialog.details_hint = std::string(kFiguresNote) + " Choose a row to see what it needs.";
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
