// The printout that prints the main window through its own painting: each page
// maps the window's 640 by 422 logical field onto the printer page.
#pragma once

#include "framework/printer.h"
#include "framework/window.h"

// The logical field mapped onto the page, and how far the printed drawing may
// reach. A standings page maps 640 by 422 units and reaches the foot of the
// page. The bracket's last rows (lines at y = 425, names 3 units lower when
// printed) and the line under them lie below 422, so the bracket maps and
// clips a taller field: on a wide page, where the height is the tighter fit,
// nothing of it then falls off the paper.
constexpr int kPrintFieldWidth = 640;
constexpr int kPrintFieldHeight = 422;
constexpr int kBracketFieldHeight = 456;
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
  // The bracket prints across a landscape page, the standings down portrait ones.
  TPageOrientation Orientation() const override;

 protected:
  TWindow* Window;
  int Scale;
};
