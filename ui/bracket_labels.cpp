#include "ui/bracket_labels.h"

#include <cstdio>
#include <cstring>

#include "ui/bracket_texts.h"

namespace {

constexpr int kLineLength = 65;
constexpr int kNameAbove = 14;

// Labels in grey, smaller than the names, so that the names still lead the eye.
constexpr TColor kLabelColor{90, 90, 90};
constexpr TColor kOutColor{190, 0, 0};
constexpr int kSeedPercent = 60;
constexpr int kHeadingPercent = 80;
constexpr int kRegionPercent = 90;

// A seed's text sits on the name's foot: the smaller font starts lower.
constexpr int kSeedDrop = 4;
// A heading hangs just under its column's last line, clear of the joins.
constexpr int kHeadingDrop = 1;
constexpr int kHeadingGap = 2;
// The champion's label sits over the champion's name.
constexpr int kChampionLabelRise = 11;

// Region names in the room the inner rounds leave, clear of the names and
// the joins: regions 1 and 3 over the top quarters' semifinal rows, 2 and 4
// under the semifinals' headings.
constexpr int kRegionTopY = 84;
constexpr int kRegionBottomY = 343;
constexpr int kRegionLeftX = 245;
constexpr int kRegionRightEnd = 394;
constexpr int kRegionWidth = 72;

void text(TDC& dc, int x, int y, const char* s, int maxWidth, const TTextStyle& style) {
  dc.SetTextStyle(style);
  dc.TextOutFitted(x, y, s, static_cast<int>(std::strlen(s)), maxWidth);
  dc.SetTextStyle(TTextStyle{});
}

TTextStyle label_style(int percent, bool endsAtX = false) {
  TTextStyle style;
  style.color = kLabelColor;
  style.sizePercent = percent;
  style.endsAtX = endsAtX;
  return style;
}

int last_line(const TBracketLayout& l, int c) {
  return l.yline[c] + ((32 >> c) - 1) * (13 << c);
}

void line(TDC& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

}  // namespace

void paint_bracket_labels(TDC& dc, const TBracketLayout& l, int shift,
                          const std::vector<std::string>& regions, bool championOut) {
  // Seeds at the right end of each first-round line, on both halves.
  const TTextStyle seed = label_style(kSeedPercent, true);
  for (int k = 0; k < 32; ++k) {
    const int y = l.yline[0] + 13 * k - kNameAbove + shift + kSeedDrop;
    char number[4];
    std::snprintf(number, sizeof number, "%d", team_seed(k));
    text(dc, l.xlineL[0] + kLineLength, y, number, kSeedRoom, seed);
    std::snprintf(number, sizeof number, "%d", team_seed(k + 32));
    text(dc, l.xlineR[0] + kLineLength, y, number, kSeedRoom, seed);
  }

  // From the third round on, a column's last line starts short of the join
  // above it: its heading starts past that join (ends short of it on the
  // right half). The final's heading stands once, under the champion.
  const TTextStyle heading = label_style(kHeadingPercent);
  const TTextStyle headingEnd = label_style(kHeadingPercent, true);
  for (int c = 0; c <= 4; ++c) {
    const int y = last_line(l, c) + kHeadingDrop + shift;
    if (c < 3) {
      text(dc, l.xlineL[c], y, kRoundNames[c], kLineLength, heading);
      text(dc, l.xlineR[c], y, kRoundNames[c], kLineLength, heading);
    } else {
      const int room = kLineLength - kHeadingGap;
      text(dc, l.xlineL[c - 1] + kLineLength + kHeadingGap, y, kRoundNames[c], room, heading);
      text(dc, l.xlineR[c - 1] - kHeadingGap, y, kRoundNames[c], room, headingEnd);
    }
  }
  text(dc, l.xlineL[6], last_line(l, 5) + kHeadingDrop + shift, kRoundNames[5], kLineLength,
       heading);

  TTextStyle champion = label_style(kHeadingPercent);
  if (championOut) champion.color = kOutColor;
  text(dc, l.xlineL[6], l.yline[6] - kNameAbove - kChampionLabelRise + shift,
       championOut ? kChampionOutLabel : kChampionLabel, kLineLength, champion);

  const TTextStyle left = label_style(kRegionPercent);
  const TTextStyle right = label_style(kRegionPercent, true);
  struct TPlace {
    int x, y;
    const TTextStyle& style;
  };
  const TPlace places[4] = {{kRegionLeftX, kRegionTopY, left},
                            {kRegionLeftX, kRegionBottomY, left},
                            {kRegionRightEnd, kRegionTopY, right},
                            {kRegionRightEnd, kRegionBottomY, right}};
  for (std::size_t r = 0; r < 4 && r < regions.size(); ++r) {
    if (regions[r].empty()) continue;
    text(dc, places[r].x, places[r].y + shift, regions[r].c_str(), kRegionWidth, places[r].style);
  }
}

void paint_bracket_connectors(TDC& dc, const TBracketLayout& l) {
  for (int c = 0; c <= 4; ++c) {
    const int pairs = 16 >> c;
    for (int m = 0; m < pairs; ++m) {
      const int ya = l.yline[c] + 2 * m * (13 << c);
      const int yb = ya + (13 << c);
      const int ym = l.yline[c + 1] + m * (13 << (c + 1));
      // Left half: down the right ends of the pair. Where the winner's line
      // starts further in, a stub reaches it; where it starts short of the
      // pair's ends it runs through the join, which leaves its name's band
      // open.
      const int xl = l.xlineL[c] + kLineLength;
      const int xr = l.xlineR[c];
      if (l.xlineL[c + 1] >= xl) {
        line(dc, xl, ya, xl, yb);
        line(dc, xl, ym, l.xlineL[c + 1], ym);
        line(dc, xr, ya, xr, yb);
        line(dc, xr, ym, l.xlineR[c + 1] + kLineLength, ym);
      } else {
        line(dc, xl, ya, xl, ym - kNameAbove);
        line(dc, xl, ym, xl, yb);
        line(dc, xr, ya, xr, ym - kNameAbove);
        line(dc, xr, ym, xr, yb);
      }
    }
  }
  // The two finalists' lines up to the champion's.
  line(dc, l.xlineL[5] + kLineLength, l.yline[6], l.xlineL[5] + kLineLength, l.yline[5]);
  line(dc, l.xlineR[5], l.yline[6], l.xlineR[5], l.yline[5]);
}
