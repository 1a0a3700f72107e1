#include "framework/change_timing.h"

#include <algorithm>

void TChangeTiming::Changed(long long now) {
  if (!waiting_) first_ = now;
  waiting_ = true;
  last_ = now;
}

// Due kQuietMs after the last change, but while changes keep coming no later
// than kLongestMs after the last call. A change that follows a quiet spell
// waits at most kLongestMs - kQuietMs (a burst of that long gives one call):
// when changes come less than kQuietMs apart, the first after a call comes
// within kQuietMs of it, so the next call is still within kLongestMs.
long long TChangeTiming::DueAt() const {
  return std::min(last_ + kQuietMs, std::max(told_ + kLongestMs, first_ + kLongestMs - kQuietMs));
}

void TChangeTiming::Told(long long now) {
  waiting_ = false;
  told_ = now;
}
