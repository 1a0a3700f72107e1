/*
 * Takes a printout through one job: the opening calls run once, then the page loop, then the
 * closing calls, which also run when newPage ends the job early.
 */
#include "framework/print_job.h"

int RunPrintout(TPrintout& printout, const std::function<TDC*(int)>& newPage, TSize pageSize) {
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
  printout.GetDialogInfo(minPage, maxPage, fromPage, toPage);
  printout.BeginPrinting();
  printout.BeginDocument(1, maxPage, 0);
  int printed = 0;
  // A printout that never runs out of pages stops at a bound.
  constexpr int kMaxPages = 10000;
  // HasPage is asked before newPage, so no surface is requested for a page the printout does not
  // have.
  for (int page = 1; page <= kMaxPages && printout.HasPage(page); ++page) {
    TDC* dc = newPage(page);
    if (!dc) break;
    printout.SetPrintParams(dc, pageSize);
    TRect rect(0, 0, pageSize.cx, pageSize.cy);
    printout.PrintPage(page, rect, 0);
    ++printed;
  }
  printout.EndDocument();
  printout.EndPrinting();
  return printed;
}
