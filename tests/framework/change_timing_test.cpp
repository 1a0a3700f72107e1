// When a folder watch tells of changes, on a clock of the test's own: once
// after a burst, and at least every second while changes keep coming.
#include "framework/change_timing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The times at which changes at the given times are told of, the clock going
// on in steps of a millisecond until end.
std::vector<long long> told_at(const std::vector<long long>& changes, long long end) {
  TChangeTiming timing;
  std::vector<long long> told;
  std::size_t next = 0;
  for (long long now = 0; now <= end; ++now) {
    while (next < changes.size() && changes[next] == now) {
      timing.Changed(now);
      ++next;
    }
    if (timing.Waiting() && now >= timing.DueAt()) {
      timing.Told(now);
      told.push_back(now);
    }
  }
  return told;
}

TEST(ChangeTiming, ABurstIsToldOnceWhenTheFolderIsQuiet) {
  EXPECT_EQ(told_at({100, 110, 120, 300}, 2000), std::vector<long long>{550});
  EXPECT_EQ(told_at({100, 1000}, 2000), (std::vector<long long>{350, 1250}));
  // Within a burst a change comes less than a quarter second after the one
  // before; one that lasts long is told of after three quarters of a second.
  std::vector<long long> burst;
  for (long long t = 100; t <= 1100; t += 100) burst.push_back(t);
  EXPECT_EQ(told_at(burst, 3000), (std::vector<long long>{850, 1350}));
  EXPECT_TRUE(told_at({}, 2000).empty());
}

TEST(ChangeTiming, ChangesThatKeepComingAreToldAtLeastEverySecond) {
  std::vector<long long> changes;
  for (long long t = 0; t < 5000; t += 200) changes.push_back(t);  // a save every 0.2 s
  const std::vector<long long> told = told_at(changes, 6000);
  ASSERT_GE(told.size(), 5u);
  EXPECT_EQ(told.front(), 750);
  for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LE(told[i] - told[i - 1], 1000);
  EXPECT_EQ(told.back(), 4800 + 250);  // and once more when they stop
}

}  // namespace
