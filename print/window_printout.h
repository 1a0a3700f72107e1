// The printout that prints the main window through its own painting: each page
// maps the window's 640 by 422 logical field onto the printer page.
#pragma once

#include "framework/printer.h"
#include "framework/window.h"

// The logical field mapped onto the page, and how far the printed drawing may
// reach: the bracket's last rows (lines at y = 425, names 3 units lower when
// printed) lie below the mapped field, so the bracket is clipped lower; a
// standings page reaches the foot of the page.
constexpr int kPrintFieldWidth = 640;
constexpr int kPrintFieldHeight = 422;
constexpr int kBracketFieldHeight = 440;
constexpr int kStandingsFieldHeight = 840;

class TWindowPrintout : public TPrintout {
 public:
  TWindowPrintout(const char* title, TWindow* window);

  // No page range is offered in the print dialog.
  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  // The bracket is one page; the standings have NoOfPages pages.
  bool HasPage(int pageNumber) override;
  // Paints page page_no; rect (device units) becomes logical units.
  void PrintPage(int page_no, TRect& rect, unsigned flags) override;

 protected:
  TWindow* Window;
  int Scale;
};
