/*
 * Gives each page of a print job its own text surface, then joins their texts in the order the job
 * asked for them.
 */
#include "print/text_print.h"

#include <memory>
#include <vector>

#include "framework/print_job.h"
#include "print/text_page_dc.h"

std::string print_to_text(TPrintout& printout, int* pages) {
  std::vector<std::unique_ptr<TTextPageDC>> surfaces;
  const int printed = RunPrintout(
      printout,
      [&surfaces](int) -> TDC* {
        // Held by pointer, so surfaces already handed out stay put when the vector grows.
        surfaces.push_back(std::make_unique<TTextPageDC>());
        return surfaces.back().get();
      },
      kTextPageSize);
  std::vector<std::string> texts;
  for (const auto& dc : surfaces) texts.push_back(dc->PageText());
  if (pages) *pages = printed;
  return join_text_pages(texts);
}
