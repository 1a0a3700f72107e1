// Showing the pool's messages, which core/ and scoring/ hand over as values,
// as message boxes of the main window.
#pragma once

#include "core/message.h"
#include "framework/window.h"
#include "scoring/run_reporter.h"

// The style of an OK box with the message's icon.
unsigned message_box_style(TMessageIcon icon);
// Shows the message as an OK box; returns the button pressed.
int show_message(TWindow& window, const TMessage& message);

// Shows the messages of a scoring run as they come.
class TWindowReporter : public TRunReporter {
 public:
  explicit TWindowReporter(TWindow& window) : window_(window) {}
  void Report(const TMessage& message) override { show_message(window_, message); }

 private:
  TWindow& window_;
};
