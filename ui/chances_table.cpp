/*
 * Turns a chances result into the table shown in the dialog, and that table into its printout.
 * Rows, details, result.entries and the pool's brackets and files all share one index, the
 * entry's; the ranking is kept apart in row_order. The printout relies on this when it matches
 * ranks to rows, so rows must not be reordered here.
 */
#include "ui/chances_table.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/display_name.h"
#include "core/pool_settings.h"
#include "print/printed_date.h"
#include "scoring/chances_report.h"
#include "ui/chances_texts.h"

namespace {

std::string number(double v, const char* format) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// An unknown place gives a blank cell instead of the marker's number.
std::string place(int p) {
  return p == kUnknownPlace ? "" : std::to_string(p);
}

// The sort column: the chance of finishing first, alone or tied, by which
// CHANCES.TXT ranks too.
constexpr int kFirstColumn = 6;

// Expected winnings are shown when the pool pays out and the run worked
// them out (the pot is then shared out over the entries).
bool shows_expected(const TChancesResult& result, const TPool& pool) {
  // Without a fee, or after a cancelled run, the sum is not looked at.
  if (pool.rules().fee_cents <= 0 || result.cancelled) return false;
  double sum = 0;
  for (const TEntryChances& e : result.entries) sum += e.expected;
  return sum > 0;
}

}  // namespace

TTable chances_dialog_table(const TChancesResult& result, const TPool& pool) {
  TTable t;
  t.caption = kCaptionChances;
  char heading[256];
  std::snprintf(heading, sizeof heading,
                result.exact ? kChancesExactHeading : kChancesSampledHeading, result.open_games,
                static_cast<unsigned long long>(result.outcomes), result.margin);
  t.heading = heading;
  // The note goes on a line of its own; chances_printout later splits the heading at that newline.
  if (!result.places_known) {
    char note[160];
    if (result.exact)
      std::snprintf(note, sizeof note, kChancesPlacesNotFound, result.open_games);
    else
      std::snprintf(note, sizeof note, "%s", kChancesPlacesSampled);
    t.heading += std::string("\n") + note;
  }
  // Asked once, so that the column list and every row agree; otherwise the cells after the
  // optional pair would stand under the wrong headings.
  const bool expected = shows_expected(result, pool);
  const std::string currency = pool.rules().currency;
  t.columns = {{"Name", false},
               {"File", false},
               {"Total", true, false, kChancesTipTotal},
               {"Max", true, false, kChancesTipMax},
               {"Best", true, false, kChancesTipBest},
               {"Worst", true, false, kChancesTipWorst},
               {"First %", true, false, kChancesTipFirst},
               {"Alone %", true, false, kChancesTipAlone},
               {"Seeded first %", true, false, kChancesTipSeededFirst},
               {"Seeded alone %", true, false, kChancesTipSeededAlone}};
  // The optional columns come after the first ten, which keeps kFirstColumn pointing at "First %"
  // (index 6, counted from 0) with or without them.
  if (expected) {
    t.columns.push_back({"Expected " + currency, true, false, kChancesTipExpected});
    t.columns.push_back({"Seeded exp. " + currency, true, false, kChancesTipSeededExpected});
  }
  t.columns.push_back({"Won alone", true, true, kChancesTipWonAlone});
  t.columns.push_back({"Tied", true, true, kChancesTipTied});
  t.sort_column = kFirstColumn;  // highest first, ties as CHANCES.TXT ranks them
  t.sort_descending = true;
  std::vector<int> rank;
  // Only the order is used here; the rank numbers are needed for the printout, which asks for them
  // again.
  for (std::size_t i : chances_rank_order(result, rank)) t.row_order.push_back(static_cast<int>(i));
  t.fixed_width_details = true;  // the rooting guide's columns
  for (std::size_t i = 0; i < result.entries.size(); ++i) {
    const TEntryChances& e = result.entries[i];
    const std::string name = display_name(pool.brackets()[i]);
    std::vector<std::string> row = {name,
                                    pool.files()[i],
                                    std::to_string(e.total),
                                    std::to_string(e.max_total),
                                    place(e.best_place),
                                    place(e.worst_place),
                                    number(e.chance + e.tie_chance, "%.3f"),
                                    number(e.chance, "%.3f"),
                                    number(e.seeded_chance + e.seeded_tie_chance, "%.3f"),
                                    number(e.seeded_chance, "%.3f")};
    if (expected) {
      row.push_back(number(e.expected, "%.2f"));
      row.push_back(number(e.seeded_expected, "%.2f"));
    }
    row.push_back(std::to_string(e.won_alone));
    row.push_back(std::to_string(e.tied_first));
    t.rows.push_back(std::move(row));
    // Said per entry only when places are known in general; otherwise the heading's note already
    // covers everyone.
    const std::string unplaced =
        result.places_known && (e.best_place == kUnknownPlace || e.worst_place == kUnknownPlace)
            ? std::string("\n") + kChancesPlaceNotFound
            : std::string();
    // The counts decide, not the percentages: with won_alone 0 and tied_first 3 the entry can
    // still finish first. Both paths push exactly one text, which keeps details in step with rows.
    if (e.won_alone + e.tied_first == 0) {
      t.details.push_back(name + " can no longer finish first." + unplaced);
      continue;
    }
    std::string details = name + " can still finish first." + unplaced + "\n" +
                          chances_needs_text(e, pool.teams(), TNeedsWording::Details);
    // No rooting text means no rooting heading either.
    const std::string games = chances_rooting_text(result, i, pool.teams());
    if (!games.empty())
      details += std::string("\n") + kChancesRootingHeading +
                 (result.exact ? "" : kChancesEstimated) + ":\n" + games;
    t.details.push_back(details);
  }
  return t;
}

TTablePrintout chances_printout(const TTable& shown, const TChancesResult& result,
                                const TPool& pool) {
  // Works on a copy, so the title and the rank column never reach the table on screen.
  TTable printed = shown;
  printed.caption = kChancesPrintTitle;
  const TPoolSettingsRead settings = read_pool_settings(pool.folder());
  // Settings that can't be read count as a blank name, and the title then stands alone.
  const std::string name = settings.ok() ? trimmed_setting(settings.settings.name) : std::string();
  if (!name.empty()) printed.caption += ": " + name;
  std::vector<int> rank;
  const std::vector<std::size_t> order = chances_rank_order(result, rank);
  // Turns the ranking round, from position to entry: order {2, 0, 1} with rank {1, 2, 3} gives
  // rank_of {2, 3, 1}, so entry 0 prints rank 2.
  std::vector<int> rank_of(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) rank_of[order[k]] = rank[k];
  // The heading and the cells both go in at the front; a row without a rank still gets a blank
  // cell so that its columns line up.
  printed.columns.insert(printed.columns.begin(), TTableColumn{"Rank", true});
  for (std::size_t i = 0; i < printed.rows.size(); ++i)
    printed.rows[i].insert(printed.rows[i].begin(),
                           i < rank_of.size() ? std::to_string(rank_of[i]) : std::string());
  std::vector<std::string> lines;
  std::size_t start = 0;
  // With <= an empty heading still yields one empty line. "A\nB" (size 3) gives "A" from 0, "B"
  // from 2, and ends when start becomes 4.
  while (start <= shown.heading.size()) {
    std::size_t end = shown.heading.find('\n', start);
    if (end == std::string::npos) end = shown.heading.size();
    lines.push_back(shown.heading.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(kChancesFiguresNote);
  const std::string date = printed_date();
  if (!date.empty()) lines.push_back("Printed " + date);
  return TTablePrintout(kCaptionChances, printed, std::move(lines));
}
