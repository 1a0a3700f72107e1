// Showing the pool's messages, which core/ and scoring/ hand over as values,
// as message boxes of the main window.
#pragma once

#include "core/message.h"
#include "framework/window.h"
#include "scoring/run_reporter.h"

// The style of an OK box with the message's icon.
unsigned message_box_style(TMessageIcon icon);
// True for the boxes that only confirm success with an OK button: "File
// Saved OK", "File Loaded OK" and the scoring run's closing note ("Results").
bool is_confirmation(const char* caption, unsigned style);
// Shows the message as an OK box, or a confirmation as a note where the
// desktop has a status bar; returns the button pressed (OK for a note).
int show_message(TWindow& window, const TMessage& message);

// Has every folder whose files are written in place (one that takes no new
// file) told of in a warning box, once for each folder.
void warn_of_writes_in_place();

// Shows the messages of a scoring run as they come.
class TWindowReporter : public TRunReporter {
 public:
  explicit TWindowReporter(TWindow& window) : window_(window) {}
  void Report(const TMessage& message) override { show_message(window_, message); }

 private:
  TWindow& window_;
};
