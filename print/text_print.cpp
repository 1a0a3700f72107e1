#include "print/text_print.h"

#include <vector>

#include "print/text_page_dc.h"

std::string print_to_text(TPrintout& printout, int* pages) {
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
  printout.GetDialogInfo(minPage, maxPage, fromPage, toPage);
  printout.BeginPrinting();
  printout.BeginDocument(1, maxPage, 0);
  std::vector<std::string> texts;
  // A printout that never runs out of pages stops at a bound.
  constexpr int kMaxPages = 10000;
  for (int page = 1; page <= kMaxPages && printout.HasPage(page); ++page) {
    TTextPageDC dc;
    printout.SetPrintParams(&dc, kTextPageSize);
    TRect rect(0, 0, kTextPageSize.cx, kTextPageSize.cy);
    printout.PrintPage(page, rect, 0);
    texts.push_back(dc.PageText());
  }
  printout.EndDocument();
  printout.EndPrinting();
  if (pages) *pages = static_cast<int>(texts.size());
  return join_text_pages(texts);
}
