// Scoring/Final Four...: the final-four report as a table, one row an
// outcome, its top places in the details.
#include <cmath>
#include <string>

#include "core/message.h"
#include "framework/task_dialogs.h"
#include "scoring/final_four.h"
#include "ui/final_four_texts.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"

void TMyWindow::CmScoreFinalFour() {
  const TPool pool = TPool::read(pool_dir());
  const TFinalFourReport report = final_four_report(pool);
  if (!report.ok()) {
    show_message(*this,
                 make_message(kCaptionFinalFour, TMessageIcon::None, "%s", report.error.c_str()));
    return;
  }
  TTable table;
  table.caption = kCaptionFinalFour;
  const std::string text = format_final_four(pool, report);
  table.heading = text.substr(0, text.find('\n'));
  // In the report's order, outcome by outcome.
  table.columns = {{kFinalFourColumnNumber, true},
                   {kFinalFourColumnOutcome},
                   {kFinalFourColumnFirst},
                   {kFinalFourColumnTotal, true}};
  table.sort_column = 0;
  // A long outcome is cut short (it stands whole in the details) before the
  // names of those who finish first.
  table.stretch_column = 1;
  if (report.paid) table.columns.push_back({kFinalFourColumnPayout, true});
  for (const TFinalFourOutcome& o : report.outcomes) {
    std::string first;
    int total = 0;
    double payout = 0;
    for (const TFinalFourPlace& p : o.places)
      if (p.place == 1) {
        first += (first.empty() ? "" : "; ") + (p.name.empty() ? p.file : p.name);
        total = p.total;
        payout = p.payout_cents;
      }
    std::vector<std::string> row = {std::to_string(table.rows.size() + 1),
                                    final_four_outcome_line(pool, o), first, std::to_string(total)};
    if (report.paid) row.push_back(format_money(pool.rules(), std::llround(payout)));
    table.rows.push_back(std::move(row));
    table.details.push_back(final_four_outcome_line(pool, o) + "\n\n" +
                            format_final_four_places(pool, report, o));
  }
  table.details_hint = kFinalFourHint;
  table.fixed_width_details = true;
  ShowTable(this, table);
}
