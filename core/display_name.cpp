/*
 * Turns fixed-size name fields into strings and joins them for showing.
 */
#include "core/display_name.h"

#include <cstring>

#include "sys/utf8_cut.h"

std::string name_field_text(const char (&field)[kNameSize]) {
  // strnlen stops after 21 bytes, so even a field without a terminator is not overrun.
  const std::size_t len = strnlen(field, kNameSize);
  return std::string(field, utf8_cut(field, len, kNameSize - 1));
}

std::string display_name(const TEntry& e) {
  const std::string last = name_field_text(e.last_name);
  const std::string first = name_field_text(e.first_name);
  if (first.empty()) return last;
  if (last.empty()) return first;
  return last + ", " + first;
}
