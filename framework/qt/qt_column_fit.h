// How a table's columns share the width it has: each as wide as it needs
// while there is room; when there is not, the columns that give way narrow to
// their titles and then hide, last first (or by their order of giving way), before the stretching
// column (the one worth reading, such as a name) gives up any of its width.
#pragma once

#include <vector>

struct TColumnNeed {
  int natural = 0;       // its title and its widest cell
  int least = 0;         // the narrowest it is shown at
  bool stretch = false;  // takes the room the others leave
  bool yields = false;   // narrows, then hides, before the stretching column gives way
  int giveWay = 0;       // among those that yield, the higher gives way first
  bool hidden = false;   // never shown
};

// The width of each column (0: hidden) in room.
std::vector<int> fit_columns(const std::vector<TColumnNeed>& needs, int room);
