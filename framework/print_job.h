// The page loop every print job runs, whatever the printer behind it.
#pragma once

#include <functional>

#include "framework/dc.h"
#include "framework/geometry.h"
#include "framework/printer.h"

// Runs a printout the way every backend does: parameters, dialog info, then
// PrintPage for each page that HasPage admits. newPage gives the surface for
// each page (nullptr stops the job); pageSize is the printable area in device
// units. Returns the number of pages printed.
int RunPrintout(TPrintout& printout, const std::function<TDC*(int pageNo)>& newPage,
                TSize pageSize);
