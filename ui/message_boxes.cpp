#include "ui/message_boxes.h"

#include "framework/message_box.h"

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

int show_message(TWindow& window, const TMessage& message) {
  return window.MessageBox(message.text.c_str(), message.caption, message_box_style(message.icon),
                           message.subject.c_str());
}
