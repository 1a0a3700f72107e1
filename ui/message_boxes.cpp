/*
 * Turns message values into what the user sees: the icon picks the style of an OK box, and a plain
 * success caption may become a note instead. The notice about writes in place takes the same path.
 */
#include "ui/message_boxes.h"

#include <cstring>

#include "core/messages.h"
#include "framework/message_box.h"
#include "scoring/messages.h"
#include "sys/file_output.h"

unsigned message_box_style(TMessageIcon icon) {
  switch (icon) {
    case TMessageIcon::Exclamation:
      return MB_OK | MB_ICONEXCLAMATION;
    case TMessageIcon::Question:
      return MB_OK | MB_ICONQUESTION;
    case TMessageIcon::None:
      break;
  }
  return MB_OK;
}

bool is_confirmation(const char* caption, unsigned style) {
  // Just the button bits are compared, so an icon does not rule a confirmation out; a null caption
  // must leave before strcmp.
  if ((style & MB_TYPEMASK) != MB_OK || !caption) return false;
  for (const char* c : {kCaptionFileSaved, kCaptionFileLoaded, kCaptionResults})
    if (std::strcmp(caption, c) == 0) return true;
  return false;
}

int show_message(TWindow& window, const TMessage& message) {
  const unsigned style = message_box_style(message.icon);
  // When ShowNote returns false, the message falls through to the box below.
  if (is_confirmation(message.caption, style) &&
      window.ShowNote(message.text.c_str(), message.caption))
    return IDOK;
  return window.MessageBox(message.text.c_str(), message.caption, style, message.subject.c_str());
}

void warn_of_writes_in_place() {
  set_in_place_notice([](const std::string& folder) {
    // The callback receives a folder but no window, so an empty one serves for the call.
    TWindow none;
    show_message(none, make_message(kCaptionWrittenInPlace, TMessageIcon::Exclamation,
                                    kMsgWrittenInPlace, folder.c_str()));
  });
}
