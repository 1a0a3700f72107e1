/*
 * Prints a window by having it paint itself onto the page's surface under a temporary scaling. The
 * shared print_results_flag is read afresh in each method and picks page count, orientation and
 * field height together, so it has to keep its value throughout a job.
 */
#include "print/window_printout.h"

#include "print/print_state.h"
#include "scoring/scoring_globals.h"

TWindowPrintout::TWindowPrintout(const char* title, TWindow* window)
    : TPrintout(title), Window(window), Scale(1) {}

void TWindowPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 0;
  maxPage = 0;
  selToPage = 0;
  selFromPage = 0;
}

bool TWindowPrintout::HasPage(int pageNumber) {
  if (print_results_flag != 1) return pageNumber == 1;
  return pageNumber <= NoOfPages;
}

TPageOrientation TWindowPrintout::Orientation() const {
  return print_results_flag == 1 ? TPageOrientation::Portrait : TPageOrientation::Landscape;
}

void TWindowPrintout::PrintPage(int page_no, TRect& rect, unsigned) {
  if (!DC || !Window) return;
  int prevMode = 0;
  TSize oldVExt;
  TSize oldWExt;
  if (Scale) {
    // Isotropic mapping uses the tighter fit for both axes: a 1280 by 1000 page with a 640 by 456
    // field scales by 2, not 2.19.
    prevMode = DC->SetMapMode(MM_ISOTROPIC);
    const bool results = print_results_flag == 1;
    TRect windowSize(0, 0, kPrintFieldWidth, results ? kPrintFieldHeight : kBracketFieldHeight);
    DC->SetViewportExt(PageSize, &oldVExt);
    DC->SetWindowExt(windowSize.Size(), &oldWExt);
    // The scale stays that of the mapped field; the clip takes in all of the
    // bracket, or a standings page down to the foot of the page.
    if (results) windowSize.bottom = kStandingsFieldHeight;
    DC->IntersectClipRect(windowSize);
    TPoint corners[2] = {rect.TopLeft(), rect.BottomRight()};
    DC->DPtoLP(corners, 2);
    rect = TRect(corners[0], corners[1]);
  }

  // Set before painting, since Paint is not passed the page number.
  current_print_page_no = static_cast<std::int16_t>(page_no);
  Window->Paint(*DC, false, rect);

  // The extents go back before the mode, as fixed modes such as MM_TEXT ignore extent changes.
  if (Scale) {
    DC->SetWindowExt(oldWExt);
    DC->SetViewportExt(oldVExt);
    DC->SetMapMode(prevMode);
  }
}
