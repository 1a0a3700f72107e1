// Drawing the bracket: the header, the team names down both edges, the picks
// of each round moving toward the centre, the champion, and the lines.
#include <cstdio>
#include <cstring>

#include "print/print_state.h"
#include "ui/bracket_texts.h"
#include "ui/my_window.h"

namespace {

constexpr int kPrintComp = 3;    // names sit lower on paper
constexpr int kNameAbove = 14;   // the top of a name lies this far above its line
constexpr int kLineLength = 65;  // every line, the champion's too

// Room for the header with the longest names and file name.
constexpr int kHeaderSize = kFileNameSize + 64;

void text_out(TDC& dc, int x, int y, const char* text) {
  dc.TextOut(x, y, text, static_cast<int>(std::strlen(text)));
}

}  // namespace

void TMyWindow::write_team_name(TDC& dc, int x_coord, int y_coord, int team_inx) {
  if (team_inx < 0 || team_inx >= kTeams || !team[team_inx][0]) return;
  text_out(dc, x_coord, y_coord, team[team_inx]);
}

void TMyWindow::Paint(TDC& dc, bool /*erase*/, TRect& rect) {
  dc.SelectObject(*Pen);
  if (print_results_flag == 1) {
    rsltPaint(dc, 0, rect);
    return;
  }
  const int s = in_print_mode != 0 ? kPrintComp : 0;

  char line[kHeaderSize];
  std::snprintf(line, sizeof line, kHeaderNameFormat, first_name, last_name);
  text_out(dc, xtext[0], ytext[0], line);
  std::snprintf(line, sizeof line, kHeaderFileFormat, last_file_name);
  text_out(dc, xtext[0] + 57, ytext[0] + 19, line);

  for (int k = 31; k >= 0; --k) {
    const int y = yline[0] + 13 * k - kNameAbove + s;
    if (team[k][0]) text_out(dc, xlineL[0], y, team[k]);
    if (team[k + 32][0]) text_out(dc, xlineR[0], y, team[k + 32]);
  }

  for (int r = 0; r <= 4; ++r) {
    const int c = r + 1;
    const int n = 16 >> r;
    for (int k = n - 1; k >= 0; --k) {
      const int y = yline[c] + k * (26 << r) - kNameAbove + s;
      write_team_name(dc, xlineL[c], y, team_picks[r][k]);
      write_team_name(dc, xlineR[c], y, team_picks[r][k + n]);
    }
  }
  write_team_name(dc, xlineL[6], yline[6] - kNameAbove + s, team_picks[5][0]);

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
}
