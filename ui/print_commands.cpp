// File/Print prints the bracket on one page; Scoring/Print Score runs a
// scoring run and prints the ranked standings, 50 contestants a page.
#include <cstdio>

#include "core/messages.h"
#include "print/print_state.h"
#include "print/window_printout.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"

namespace {

// Job titles.
constexpr char kResultsTitle[] = "Print Results";
constexpr char kTeamPicksTitle[] = "Print Team Picks";

// Keeps a print flag raised for as long as it lives.
class TFlagRaised {
 public:
  explicit TFlagRaised(std::int16_t& flag) : flag_(flag) { flag_ = 1; }
  ~TFlagRaised() { flag_ = 0; }
  TFlagRaised(const TFlagRaised&) = delete;
  TFlagRaised& operator=(const TFlagRaised&) = delete;

 private:
  std::int16_t& flag_;
};

}  // namespace

void print_checked(TWindow& owner, TPrinter& printer, TPrintout& printout) {
  // The platform shows the wait cursor once the print dialog has closed,
  // while the pages print. A file that could not be written whole is said.
  printer.FailedOutputFile.clear();
  printer.Print(&owner, printout, true);
  if (!printer.FailedOutputFile.empty()) {
    show_message(owner, make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutputWrite,
                                     printer.FailedOutputFile.c_str()));
  }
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
  TFlagRaised printing(in_print_mode);
  std::snprintf(prt_name, sizeof prt_name, "%s",
                print_results_flag == 1 ? kResultsTitle : kTeamPicksTitle);
  TWindowPrintout printout(prt_name, this);
  printout.SetBanding(1);
  if (preview)
    Printer->Preview(this, printout);
  else
    print_checked(*this, *Printer, printout);
}

void TMyWindow::print_standings(bool preview) {
  CmScoreBegin();
  if (!scoring_done) return;
  {
    TFlagRaised results(print_results_flag);
    TStandingsJob standings;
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
