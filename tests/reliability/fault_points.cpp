/*
 * Watches or breaks file writes through the write fault hook, which a counter or an injector sets
 * when built and clears when destroyed. The hook keeps the object's address, and clearing it does
 * not bring back an earlier one, so the two must not be alive together. Counts from a clean run
 * can go through first_middle_last to choose the nth of a fault point.
 */
#include "reliability/fault_points.h"

#include <cerrno>
#include <cstring>

const char* step_name(TWriteStep step) {
  switch (step) {
    case TWriteStep::Open:
      return "open";
    case TWriteStep::Write:
      return "write";
    case TWriteStep::Flush:
      return "flush";
    case TWriteStep::Close:
      return "close";
    case TWriteStep::Rename:
      return "rename";
  }
  return "?";
}

std::string TFaultPoint::Describe() const {
  return file + " " + step_name(step) + " #" + std::to_string(nth) + " " +
         (err == ENOSPC ? "ENOSPC"
          : err == EIO  ? "EIO"
                        : std::to_string(err));
}

TStepCounter::TStepCounter() {
  set_write_fault_hook([this](TWriteStep step, const char* name) {
    ++counts_[{name, step}];
    return 0;
  });
}

TStepCounter::~TStepCounter() {
  set_write_fault_hook(nullptr);
}

int TStepCounter::Count(const std::string& file, TWriteStep step) const {
  const auto it = counts_.find({file, step});
  return it == counts_.end() ? 0 : it->second;
}

TFaultInjector::TFaultInjector(const TFaultPoint& point) : point_(point) {
  set_write_fault_hook([this](TWriteStep step, const char* name) {
    if (step != point_.step || point_.file != name) return 0;
    // Only matching steps are counted, and the test for equality makes the fault fire once: with
    // nth 2 the first and third pass.
    if (++seen_ != point_.nth) return 0;
    fired_ = true;
    return point_.err;
  });
}

TFaultInjector::~TFaultInjector() {
  set_write_fault_hook(nullptr);
}

std::vector<int> first_middle_last(int count) {
  std::vector<int> out;
  // A count of 5 gives 1, 3, 5; a count of 2 yields 1, 1, 2, and the repeat is dropped.
  for (int n : {1, (count + 1) / 2, count})
    if (n >= 1 && (out.empty() || out.back() != n)) out.push_back(n);
  return out;
}
