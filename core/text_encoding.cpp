/*
 * Turns the bytes of a file into UTF-8 and steps through UTF-8 text one character at a time.
 * make_utf8_text picks the conversion by the byte-order mark and sends UTF-16 through from_utf16,
 * which builds its output with append_utf8. utf8_prefix and utf8_chars both walk with next_utf8
 * and step one byte where it refuses, so they count malformed text alike.
 */
#include "core/text_encoding.h"

namespace {

std::string from_utf16(std::string_view bytes, bool big_endian) {
  constexpr unsigned kReplacement = 0xFFFD;
  std::string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) {
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended where char is
    // signed, which would spoil the combined unit.
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? (a << 8 | b) : (b << 8 | a);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const unsigned u = unit(i);
    // The low half needs bytes i + 2 and i + 3. The pair D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      const unsigned low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    // A surrogate without its partner becomes U+FFFD, and the unit after it is then read on its
    // own.
    append_utf8(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
  }
  if (i < bytes.size()) append_utf8(out, kReplacement);  // half a unit at the end
  return out;
}

}  // namespace

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool starts_as_utf16(std::string_view first) {
  return first.size() >= 2 &&
         ((first[0] == '\xFF' && first[1] == '\xFE') || (first[0] == '\xFE' && first[1] == '\xFF'));
}

void make_utf8_text(std::string& bytes) {
  if (starts_as_utf16(bytes)) {
    bytes = from_utf16(std::string_view(bytes).substr(2), bytes[0] == '\xFE');
  } else if (std::string_view(bytes).substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.erase(0, 3);
  }
}

bool next_utf8(std::string_view text, std::size_t& pos, char32_t& cp) {
  if (pos >= text.size()) return false;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    cp = lead;
    ++pos;
    return true;
  }
  // The length of the sequence and the smallest value it may stand for.
  std::size_t need;
  char32_t value, least;
  if (lead >= 0xC2 && lead < 0xE0) {
    need = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    need = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    need = 4, value = lead & 0x07, least = 0x10000;
  } else {
    // C0 and C1 end here too, as they could begin only overlong forms.
    return false;  // a continuation byte, or a lead no character has
  }
  if (text.size() - pos < need) return false;
  for (std::size_t k = 1; k < need; ++k) {
    const unsigned char c = byte(pos + k);
    if ((c & 0xC0) != 0x80) return false;
    value = value << 6 | (c & 0x3F);
  }
  // The bytes E0 80 80 give 0, below the least of 0x800, and ED A0 80 gives the surrogate D800;
  // both are refused.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) return false;
  // The caller's variables are written only now, after the last check that can fail.
  cp = value;
  pos += need;
  return true;
}

std::size_t utf8_prefix(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
    char32_t cp = 0;
    // Stepping over the bad byte is what lets the loop move on.
    if (!next_utf8(text, pos, cp)) ++pos;
  }
  return pos;
}

std::size_t utf8_chars(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) {
    char32_t cp = 0;
    if (!next_utf8(text, pos, cp)) ++pos;
  }
  return n;
}
