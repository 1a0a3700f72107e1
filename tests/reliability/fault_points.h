// Walking the fault points of the write seam: a counting hook that learns how
// often a clean run reaches each step of each file, and an injector that makes
// one chosen step fail.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sys/file_output.h"

const char* step_name(TWriteStep step);

// One point: the nth time (from 1) that step is reached for file fails with err.
struct TFaultPoint {
  std::string file;
  TWriteStep step;
  int nth;
  int err;
  std::string Describe() const;
};

// Counts every step per file for as long as it lives.
class TStepCounter {
 public:
  TStepCounter();
  ~TStepCounter();
  int Count(const std::string& file, TWriteStep step) const;

 private:
  std::map<std::pair<std::string, TWriteStep>, int> counts_;
};

// Makes one point fail for as long as it lives; fired() tells whether the run
// reached it.
class TFaultInjector {
 public:
  explicit TFaultInjector(const TFaultPoint& point);
  ~TFaultInjector();
  bool fired() const { return fired_; }

 private:
  TFaultPoint point_;
  int seen_ = 0;
  bool fired_ = false;
};

// The first, a middle and the last of count occurrences (fewer when count < 3).
std::vector<int> first_middle_last(int count);
