#include "core/message.h"

#include <cstdio>

#include "core/messages.h"

TMessage make_message(const char* caption, TMessageIcon icon, const char* format,
                      const char* arg) {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, arg ? arg : "");
  return {text, caption, icon};
}
