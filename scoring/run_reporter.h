// How a scoring run talks to its caller: the messages it shows while it goes
// on, and how each of its steps ends.
#pragma once

#include <optional>
#include <utility>

#include "core/message.h"

// Receives the messages of a run that must appear in the middle of it: an
// entry that cannot be loaded and is skipped, a file that cannot be renamed,
// the note that every outcome was played out. The window shows them as
// message boxes.
class TRunReporter {
 public:
  virtual ~TRunReporter() = default;
  virtual void Report(const TMessage& message) = 0;
};

// How a step of a run ended. A stopped run cannot go on and the program ends
// at once: after the message given, or after one already reported.
struct TRunStatus {
  bool stopped = false;
  std::optional<TMessage> message;

  static TRunStatus Stop(TMessage m) { return {true, std::move(m)}; }
  static TRunStatus StopReported() { return {true, std::nullopt}; }
};
