#include "sys/utf8_cut.h"

std::size_t utf8_cut(const char* text, std::size_t len, std::size_t max) {
  if (len <= max) return len;
  // The lead byte of the character the cut falls in, if it is a sequence
  // that goes on past the cut.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t back = 1; back <= 3 && back <= max; ++back) {
    const unsigned char c = byte(max - back);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t need = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (need <= back) return max;  // the character ends before the cut
    // Is it a whole sequence in the text? Then the cut would split it.
    std::size_t k = 1;
    while (k < need && max - back + k < len && (byte(max - back + k) & 0xC0) == 0x80) ++k;
    return k == need ? max - back : max;
  }
  return max;
}
