// File/Print prints the bracket on one page; Scoring/Print Score runs a
// scoring run and prints the ranked standings, 50 contestants a page.
#include <strings.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "core/file_names.h"
#include "core/report_file.h"
#include "print/print_state.h"
#include "print/window_printout.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/print_checked.h"

namespace {

// Today as the file names of printouts show it: "2027-03-21".
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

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
  return dir + "/" + what + "-" + today() + ".pdf";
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
  printout.SetBanding(1);
  Printer->SuggestedFileName =
      print_file_name(working_dir, print_results_flag == 1, last_file_name);
  if (preview)
    Printer->Preview(this, printout);
  else
    print_checked(*this, *Printer, printout);
}

void TMyWindow::print_standings(bool preview) {
  CmScoreBegin();
  if (!scoring_done) return;
  {
    const TStandingsPrintState standings;
    print_bracket(preview);
  }
  Invalidate(true);
}

void TMyWindow::CmScorePrint() {
  print_standings(false);
}

void TMyWindow::CmScorePreview() {
  print_standings(true);
}
