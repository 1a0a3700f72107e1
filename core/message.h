// A message for the user as a plain value: what the window shows as a
// message box, and what the batch driver writes out.
#pragma once

#include <string>

enum class TMessageIcon { None, Exclamation, Question };

struct TMessage {
  std::string text;
  const char* caption = "";
  TMessageIcon icon = TMessageIcon::Exclamation;
  std::string subject;  // the file the message is about, when it is about one
  bool operator==(const TMessage&) const = default;
};

// Formats a message whose text has one "%s" (or none), bounded like every
// text the program shows.
TMessage make_message(const char* caption, TMessageIcon icon, const char* format,
                      const char* arg = "");
