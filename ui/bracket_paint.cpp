// Drawing the bracket: the header, the team names down both edges, the picks
// of each round moving toward the centre, the champion, their labels, and the
// lines. An
// entry's decided picks are marked against the result key; a printed bracket
// ends with a line naming the pool folder and the date.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "core/pool_settings.h"
#include "print/print_state.h"
#include "scoring/saved_key.h"
#include "sys/read_on_change.h"
#include "ui/bracket_header_figures.h"
#include "ui/bracket_labels.h"
#include "ui/bracket_marks.h"
#include "ui/bracket_texts.h"
#include "ui/my_window.h"
#include "ui/what_if_texts.h"

namespace {

constexpr int kPrintComp = 3;    // names sit lower on paper
constexpr int kNameAbove = 14;   // the top of a name lies this far above its line
constexpr int kLineLength = 65;  // every line, the champion's too
constexpr int kHeaderGap = 8;    // room kept between a header line and the names beside it

// Room for the header with the longest names and file name.
constexpr int kHeaderSize = kFileNameSize + 64;

// The printed bracket's last line: below the last row's names, inside the
// printed field.
constexpr int kFooterTop = 440;
constexpr int kFooterWidth = 630;

// The what-if mode's background and its banner, in the free middle of the
// strip under the bracket, between the round headings of either side.
constexpr TColor kWhatIfBackground{255, 243, 205};
constexpr TTextStyle kWhatIfBannerStyle{TColor{150, 55, 0}, false, 100, true, false};
constexpr int kWhatIfBannerX = 215;
constexpr int kWhatIfBannerY = 424;
constexpr int kWhatIfBannerWidth = 210;

void text_out(TDC& dc, int x, int y, const char* text, int maxWidth) {
  dc.TextOutFitted(x, y, text, static_cast<int>(std::strlen(text)), maxWidth);
}

}  // namespace

void TMyWindow::write_team_name(TDC& dc, int x_coord, int y_coord, int team_inx, int max_width) {
  if (team_inx < 0 || team_inx >= kTeams || !team[team_inx][0]) return;
  text_out(dc, x_coord, y_coord, team[team_inx], max_width);
}

void TMyWindow::Paint(TDC& dc, bool /*erase*/, TRect& rect) {
  dc.SelectObject(*Pen);
  if (print_results_flag == 1) {
    rsltPaint(dc, 0, rect);
    return;
  }
  paint_bracket(dc, in_print_mode != 0);
}

void TMyWindow::PaintScreen(TDC& dc, TRect& /*rect*/) {
  // The screen shows the bracket, also while a print job or its preview runs.
  dc.SelectObject(*Pen);
  paint_bracket(dc, false);
}

bool TMyWindow::read_marks_key(int16 key[][kSlots]) const {
  if (!show_marks || is_key_name(first_name)) return false;
  return marks_key_->get(pool_dir(), key);
}

void TMyWindow::paint_what_if(TDC& dc, bool printing) const {
  // On screen the whole client area, however far it reaches beyond the
  // field; on paper the banner alone says it.
  if (!printing) dc.FillRect(TRect(-4 * 640, -4 * 440, 5 * 640, 5 * 440), kWhatIfBackground);
  const int n = what_if_results();
  char banner[kMessageSize];
  if (n == 1)
    std::snprintf(banner, sizeof banner, "%s", kWhatIfBannerOne);
  else
    std::snprintf(banner, sizeof banner, kWhatIfBannerMany, n);
  dc.SetTextStyle(kWhatIfBannerStyle);
  text_out(dc, kWhatIfBannerX, kWhatIfBannerY + (printing ? kPrintComp : 0), banner,
           kWhatIfBannerWidth);
  dc.SetTextStyle(TTextStyle{});
}

void TMyWindow::paint_bracket(TDC& dc, bool printing) {
  const int s = printing ? kPrintComp : 0;
  if (what_if()) paint_what_if(dc, printing);

  // The header lines end before the names of the first and second round
  // on the right half; the second-round name beside the second line on the
  // left ends short of it.
  const int file_x = xtext[0] + 57;
  char line[kHeaderSize];
  std::snprintf(line, sizeof line, kHeaderNameFormat, first_name, last_name);
  text_out(dc, xtext[0], ytext[0], line, xlineR[1] - xtext[0] - kHeaderGap);
  std::snprintf(line, sizeof line, kHeaderFileFormat, last_file_name);
  text_out(dc, file_x, ytext[0] + 19, line, xlineR[2] - file_x - kHeaderGap);
  if (!printing)
    paint_header_figures(
        dc, file_x, ytext[0] + kHeaderFiguresBelow, xlineR[3] - file_x - kHeaderGap,
        header_figures(StandingsPanel(), last_file_name, is_key_name(first_name), team_picks));

  for (int k = 31; k >= 0; --k) {
    const int y = yline[0] + 13 * k - kNameAbove + s;
    if (team[k][0]) text_out(dc, xlineL[0], y, team[k], kLineLength - kSeedRoom);
    if (team[k + 32][0]) text_out(dc, xlineR[0], y, team[k + 32], kLineLength - kSeedRoom);
  }

  int16 key[kRounds][kSlots];
  const bool marked = read_marks_key(key);
  auto pick = [&](int x, int y, int r, int slot) {
    const int pick = team_picks[r][slot];
    const TPickMark mark = marked ? pick_mark(key, r, slot, pick) : TPickMark::None;
    if (mark != TPickMark::None) dc.SetTextStyle(pick_mark_style(mark));
    write_team_name(dc, x, y, pick, r == 1 && slot == 0 ? file_x - kHeaderGap - x : kLineLength);
    if (mark != TPickMark::None) dc.SetTextStyle(TTextStyle{});
  };
  for (int r = 0; r <= 4; ++r) {
    const int c = r + 1;
    const int n = 16 >> r;
    for (int k = n - 1; k >= 0; --k) {
      const int y = yline[c] + k * (26 << r) - kNameAbove + s;
      pick(xlineL[c], y, r, k);
      pick(xlineR[c], y, r, k + n);
    }
  }
  pick(xlineL[6], yline[6] - kNameAbove + s, 5, 0);

  const TBracketLayout layout{xlineL, xlineR, yline};
  const TPickMark champion = marked ? pick_mark(key, 5, 0, team_picks[5][0]) : TPickMark::None;
  const std::string folder = pool_dir();
  const std::vector<std::string>& regions =
      bracket_regions_->get(in_folder(folder, pool_settings_file_name),
                            [&folder](const std::string&) { return read_pool_regions(folder); });
  paint_bracket_labels(dc, layout, s, regions,
                       champion == TPickMark::Wrong || champion == TPickMark::Lost);

  if (printing) {
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local) || !std::strftime(date, sizeof date, "%Y-%m-%d", &local))
      date[0] = '\0';
    char footer[kWorkingDirSize + 64];
    std::snprintf(footer, sizeof footer, kPrintedFooterFormat, pool_dir().c_str(), date);
    text_out(dc, xlineL[0], kFooterTop, footer, kFooterWidth);
  }

  for (int c = 0; c <= 5; ++c) {
    for (int k = 0; k < (32 >> c); ++k) {
      const int y = yline[c] + k * (13 << c);
      dc.MoveTo(xlineL[c], y);
      dc.LineTo(xlineL[c] + kLineLength, y);
      dc.MoveTo(xlineR[c] + kLineLength, y);
      dc.LineTo(xlineR[c], y);
    }
  }
  dc.MoveTo(xlineL[6], yline[6]);
  dc.LineTo(xlineL[6] + kLineLength, yline[6]);
  paint_bracket_connectors(dc, layout);
  if (!printing) paint_key_focus(dc);
}
