// Printing a printout as plain text: each page's texts as lines, pages
// separated by form feeds.
#pragma once

#include <string>

#include "framework/printer.h"

// The logical page of a text print: one device unit is one logical unit of the
// window's field, and a standings page fits it whole.
inline const TSize kTextPageSize{640, 840};

// Runs the printout page by page onto text pages, as a print job runs it, and
// returns the text of all pages. pages receives the number of pages printed.
std::string print_to_text(TPrintout& printout, int* pages = nullptr);
