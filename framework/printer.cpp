/*
 * Gives a printout the defaults of a one-page document, and passes a printer's jobs and previews
 * to the installed print service.
 */
#include "framework/printer.h"

#include "framework/print_service.h"

TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}

// RunPrintout calls this before each page, so DC is the surface of the page about to be painted.
void TPrintout::SetPrintParams(TDC* dc, TSize pageSize) {
  DC = dc;
  PageSize = pageSize;
}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 1;
  maxPage = 1;
  selFromPage = selToPage = 0;
}

bool TPrintout::HasPage(int pageNumber) {
  return pageNumber == 1;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
  return PrintService().Print(parent, *this, printout, prompt);
}

bool TPrinter::Preview(TWindow* parent, TPrintout& printout) {
  return PrintService().PrintPreview(parent, *this, printout);
}
