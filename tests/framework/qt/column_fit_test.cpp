// A table's columns in the width it has: the name is the last to give way.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "framework/qt/qt_column_fit.h"

namespace {

// The Standings panel's columns: Pl, Name (stretching), Entry (gives way),
// Total, Empty (gives way).
std::vector<TColumnNeed> standings() {
  return {{30, 30, false, false},
          {160, 50, true, false},
          {100, 50, false, true},
          {50, 50, false, false},
          {60, 50, false, true}};
}

int sum(const std::vector<int>& w) {
  return std::accumulate(w.begin(), w.end(), 0);
}

TEST(ColumnFit, TheNameKeepsItsWidthWhileOthersNarrowAndHide) {
  const struct {
    int room;
    std::vector<int> widths;
  } kCases[] = {
      {500, {30, 260, 100, 50, 60}},  // room to spare: the name takes it
      {400, {30, 160, 100, 50, 60}},  // just enough
      {390, {30, 160, 100, 50, 50}},  // Empty narrows to its title first
      {350, {30, 160, 60, 50, 50}},   // then Entry
      {339, {30, 160, 99, 50, 0}},    // then Empty hides; Entry gets back what it can
      {290, {30, 160, 50, 50, 0}},    // Empty hidden, Entry at its title
      {250, {30, 170, 0, 50, 0}},     // both hidden: the rest goes to the name
      {200, {30, 120, 0, 50, 0}},     // only now does the name narrow
      {100, {30, 50, 0, 50, 0}},      // to its title at the least
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.room);
    const std::vector<int> w = fit_columns(standings(), c.room);
    EXPECT_EQ(w, c.widths);
    if (c.room >= 130) EXPECT_EQ(sum(w), c.room);
  }
}

TEST(ColumnFit, WithoutAStretchingColumnNothingWidens) {
  std::vector<TColumnNeed> needs = standings();
  needs[1].stretch = false;
  EXPECT_EQ(fit_columns(needs, 600), (std::vector<int>{30, 160, 100, 50, 60}));
  EXPECT_TRUE(fit_columns({}, 100).empty());
}

// A column that gives way first hides before the last one; a hidden column
// takes no room, and what it would have had goes to the name.
TEST(ColumnFit, TheOrderOfGivingWayAndHiddenColumns) {
  std::vector<TColumnNeed> needs = standings();
  needs[2].giveWay = 1;  // Entry before Empty
  EXPECT_EQ(fit_columns(needs, 350), (std::vector<int>{30, 160, 50, 50, 60}));
  EXPECT_EQ(fit_columns(needs, 300), (std::vector<int>{30, 160, 0, 50, 60}));
  needs[2].hidden = true;
  EXPECT_EQ(fit_columns(needs, 400), (std::vector<int>{30, 260, 0, 50, 60}));
  EXPECT_EQ(fit_columns(needs, 290), (std::vector<int>{30, 160, 0, 50, 50}));
}

}  // namespace
