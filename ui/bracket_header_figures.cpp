/*
 * Builds and draws the small line under the bracket's header. The key's line is counted from the
 * picks, while an entry's comes from figures the panel already holds; an empty string means there
 * is nothing to say, and the painter then draws nothing.
 */
#include "ui/bracket_header_figures.h"

#include <cstdio>

#include "framework/dc.h"
#include "ui/standings_panel.h"
#include "ui/standings_texts.h"

namespace {

constexpr int kFiguresPercent = 85;
constexpr TColor kFiguresColor{64, 64, 64};

}  // namespace

std::string header_figures(const TStandingsPanel& panel, const char* file, bool is_key,
                           const int16 picks[][kSlots]) {
  char buf[160];
  if (is_key) {
    std::snprintf(buf, sizeof buf, kHeaderKeyState, decided_games(picks));
    return buf;
  }
  // A null or empty file name skips the lookup and ends, like an unknown entry, in an empty line.
  const TEntryFigures* f = file && file[0] ? panel.Figures(file) : nullptr;
  if (!f) return "";
  if (f->chance.empty())
    std::snprintf(buf, sizeof buf, kHeaderFiguresNoChance, f->total, f->remaining, f->place,
                  f->entries);
  else
    std::snprintf(buf, sizeof buf, kHeaderFigures, f->total, f->remaining, f->place, f->entries,
                  f->chance.c_str());
  return buf;
}

void paint_header_figures(TDC& dc, int x, int y, int max_width, const std::string& line) {
  if (line.empty()) return;
  TTextStyle style;
  style.color = kFiguresColor;
  style.sizePercent = kFiguresPercent;
  dc.SetTextStyle(style);
  dc.TextOutFitted(x, y, line.c_str(), static_cast<int>(line.size()), max_width);
  // The style stays on the dc, so it goes back to the default for the text drawn next.
  dc.SetTextStyle(TTextStyle{});
}
