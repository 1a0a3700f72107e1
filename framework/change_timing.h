// When to tell of changes that come in bursts (files of a folder written one
// after another): once they have been quiet for a moment, so that a burst
// gives one call, and at least every second while they keep coming, so that
// a stream of them is not held back for good.
#pragma once

#include <limits>

class TChangeTiming {
 public:
  static constexpr long long kQuietMs = 250;
  static constexpr long long kLongestMs = 1000;

  // A change at now, in milliseconds of a steady clock.
  void Changed(long long now);
  // Whether changes wait to be told of.
  bool Waiting() const { return waiting_; }
  // From when on the waiting changes are due.
  long long DueAt() const;
  // The waiting changes were told of at now.
  void Told(long long now);

 private:
  bool waiting_ = false;
  long long first_ = 0;  // the first change waiting
  long long last_ = 0;   // the last change
  long long told_ = std::numeric_limits<long long>::min() / 2;
};
