/*
 * Copies text character by character, replacing what HTML would read as markup.
 */
#include "core/html_text.h"

#include "core/text_encoding.h"

std::string html_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    if (!next_utf8(text, pos, cp)) {
      // Stepping a single byte keeps the loop moving and lets reading resume at the next valid
      // character.
      ++pos;
      cp = 0xFFFD;
    }
    switch (cp) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Carriage return (0x0D) falls in the first range and is replaced too.
        if ((cp < 0x20 && cp != '\t' && cp != '\n') || (cp >= 0x7f && cp < 0xa0)) cp = 0xFFFD;
        append_utf8(out, cp);
    }
  }
  return out;
}
