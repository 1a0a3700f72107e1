// Text from other editors and cuts that respect characters: files saved as
// UTF-16 (the "Unicode" of a common Windows editor) or with a UTF-8
// byte-order mark read as the plain text they hold, and a name cut to its
// byte limit never splits a UTF-8 character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Makes a file's bytes UTF-8 text: UTF-16 with a byte-order mark (either
// order) converted, a UTF-8 byte-order mark dropped, anything else left as it
// is.
void make_utf8_text(std::string& bytes);
// True when the file's first bytes (at least 3, when it has them) say it is
// UTF-16.
bool starts_as_utf16(std::string_view first_bytes);
// How many bytes a file of text may need to be read for its first limit
// bytes of UTF-8 text to be known.
constexpr std::size_t file_bytes_for_text(std::size_t limit) {
  return 2 * limit + 2;
}

// Decodes the UTF-8 character at text[pos] into cp and moves pos past it.
// False, pos and cp unchanged, when the bytes there are no character: a
// stray or cut sequence, an overlong form, a surrogate, past U+10FFFF, or
// the end of the text.
bool next_utf8(std::string_view text, std::size_t& pos, char32_t& cp);

// Appends the character cp (at most U+10FFFF) as UTF-8.
void append_utf8(std::string& out, char32_t cp);

// Characters of a text as a fixed-pitch line shows them: each UTF-8
// character one, and each byte that is no UTF-8 sequence one as well.
std::size_t utf8_chars(std::string_view text);
// The bytes of the first count such characters of text (all of it when it
// has fewer).
std::size_t utf8_prefix(std::string_view text, std::size_t count);
