// The standings pages as Scoring/Print Score prints them: each page the
// window paints (its header and contestant lines as they are), with a title
// line above, the legend of the "ME" marker and "page 2 of 3" below, and the
// finalist's and runner-up's names in full where the page has room.
#pragma once

#include <string>
#include <vector>

#include "print/window_printout.h"

struct TStandingsFrame {
  std::string title;   // the pool and the key's state
  std::string date;    // at the right of the title line
  std::string legend;  // wrapped to the page's width
  // The longest team name, in characters: the team cells widen to it (from
  // 10 up to 19), and the page's field widens with them.
  int team_chars = 10;
};

class TStandingsPrintout : public TWindowPrintout {
 public:
  TStandingsPrintout(const char* title, TWindow* window, TStandingsFrame frame);

  void PrintPage(int page_no, TRect& rect, unsigned flags) override;

  // The page's field, in logical units: as wide as a line with the team
  // cells (640 for cells of 10), and as tall as the paper takes at that width.
  int FieldWidth() const;
  int FieldHeight() const;

 private:
  TStandingsFrame frame_;
};

// text broken between words into lines of at most width characters.
std::vector<std::string> wrapped_lines(const std::string& text, int width);
