// File/Print prints the bracket on one page; Scoring/Print Score runs a
// scoring run and prints the ranked standings, 50 contestants a page.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/key_history.h"
#include "core/pool_settings.h"
#include "core/report_file.h"
#include "core/text_encoding.h"
#include "print/print_state.h"
#include "print/printed_date.h"
#include "print/standings_printout.h"
#include "print/window_printout.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/print_checked.h"
#include "ui/standings_texts.h"

namespace {

// The name of the file a printout is offered to be printed into, in the
// pool folder: what it holds and the day ("standings-2027-03-21.pdf",
// "entry-ENTRY003-2027-03-21.pdf").
std::string print_file_name(const char* folder, bool results, const char* file_name) {
  std::string what = "standings";
  if (!results) {
    std::string stem = file_name;
    const std::size_t slash = stem.find_last_of('/');
    if (slash != std::string::npos) stem.erase(0, slash + 1);
    const std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0) stem.erase(dot);
    if (strcasecmp(file_name, qv_key_file) == 0 || strcasecmp(stem.c_str(), "RESULT") == 0)
      what = "result-key";
    else
      what = stem.empty() ? std::string("entry") : "entry-" + stem;
  }
  const std::string dir = folder && folder[0] ? folder : ".";
  return dir + "/" + what + "-" + printed_date() + ".pdf";
}

// What frames the printed standings: the pool's name from its settings, the
// games the key has decided (the pool's key, or own_key_file when named),
// the day, the legend of the marker, and the longest team name of the pool.
TStandingsFrame standings_frame(const std::string& folder, const char (*team)[kTeamNameSize],
                                const std::string& own_key_file) {
  TStandingsFrame frame;
  const TPoolSettingsRead settings = read_pool_settings(folder);
  const std::string name = settings.ok() ? trimmed_setting(settings.settings.name) : std::string();
  TEntry key;
  const std::string key_file = own_key_file.empty() ? in_folder(folder, qv_key_file) : own_key_file;
  const int decided = read_entry_file(key_file.c_str(), key) == TEntryReadError::None
                          ? decided_games(key.picks)
                          : 0;
  char title[512];
  if (name.empty())
    std::snprintf(title, sizeof title, kPrintedStandingsTitle, decided, kGames);
  else
    std::snprintf(title, sizeof title, kPrintedPoolStandingsTitle, name.c_str(), decided, kGames);
  frame.title = title;
  const std::string date = printed_date();
  if (!date.empty()) {
    char line[64];
    std::snprintf(line, sizeof line, kPrintedStandingsDate, date.c_str());
    frame.date = line;
  }
  frame.legend = kPrintedMeLegend;
  for (int t = 0; t < kTeams; ++t)
    frame.team_chars = std::max(
        frame.team_chars,
        static_cast<int>(utf8_chars(std::string_view(team[t], strnlen(team[t], kTeamNameSize)))));
  return frame;
}

}  // namespace

void print_checked(TWindow& owner, TPrinter& printer, TPrintout& printout) {
  // The platform shows the wait cursor once the print dialog has closed,
  // while the pages print. A file that could not be written whole is said.
  printer.FailedOutputFile.clear();
  printer.Print(&owner, printout, true);
  if (!printer.FailedOutputFile.empty())
    show_message(owner, report_write_message(TReportWrite::Failed, printer.FailedOutputFile));
}

namespace {

// Prints printout with the window's printer, offering a file named for what
// it holds, or shows its pages in a preview.
void run_printout(TMyWindow& w, TWindowPrintout& printout, bool preview) {
  printout.SetBanding(1);
  w.Printer->SuggestedFileName =
      print_file_name(w.working_dir, print_results_flag == 1, w.last_file_name);
  if (preview)
    w.Printer->Preview(&w, printout);
  else
    print_checked(w, *w.Printer, printout);
}

}  // namespace

void TMyWindow::CmFilePrint() {
  print_bracket(false);
}

void TMyWindow::CmFilePreview() {
  print_bracket(true);
}

void TMyWindow::print_bracket(bool preview) {
  if (!Printer) return;
  // A preview paints its pages while it is open, so the print mode lasts as
  // long as it does.
  const TPrintJobState printing;
  TWindowPrintout printout(prt_name, this);
  run_printout(*this, printout, preview);
}

void TMyWindow::print_standings(bool preview) {
  CmScoreBegin();
  if (!scoring_done) return;
  if (Printer) {
    const TStandingsPrintState standings;
    const TPrintJobState printing;
    TStandingsPrintout printout(prt_name, this,
                                standings_frame(pool_dir(), team, hypothetical_key_file));
    run_printout(*this, printout, preview);
  }
  Invalidate(true);
}

void TMyWindow::CmScorePrint() {
  print_standings(false);
}

void TMyWindow::CmScorePreview() {
  print_standings(true);
}
