/*
 * Formats bounded user messages and tells failure captions from the rest by their text.
 */
#include "core/message.h"

#include <cstdio>
#include <cstring>

#include "core/messages.h"

bool is_error_caption(const char* caption) {
  for (const char* c : {kCaptionFileError, kCaptionFileSaveError, kCaptionDataError})
    if (std::strcmp(caption, c) == 0) return true;
  return false;
}

TMessage make_message(const char* caption, TMessageIcon icon, const char* format, const char* arg) {
  char text[kMessageSize];
  // A null arg prints as empty text, since %s needs a string.
  std::snprintf(text, sizeof text, format, arg ? arg : "");
  return {text, caption, icon, {}};
}
