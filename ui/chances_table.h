// The table Scoring/Chances shows and prints: a row for every entry, its
// details (what it needs, its champions, the rooting guide) and the printed
// pages of the same table.
#pragma once

#include "framework/task_dialogs.h"
#include "print/table_printout.h"
#include "scoring/chances.h"
#include "scoring/pool.h"

// Rows in the order of the pool's entries, laid out (row_order) and first
// sorted as CHANCES.TXT ranks them: by the chance of finishing first alone
// or tied, the column shown first; the places' blanks explained under the
// heading; expected winnings when the pool pays out and the run worked them
// out.
TTable chances_dialog_table(const TChancesResult& result, const TPool& pool);

// The dialog's table shown as printed: ranked, with a Rank column, under
// the pool's name from its settings, the run's heading, what the figures
// mean and the date.
TTablePrintout chances_printout(const TTable& shown, const TChancesResult& result,
                                const TPool& pool);
