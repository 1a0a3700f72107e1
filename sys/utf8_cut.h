// Cutting UTF-8 text to a number of bytes between its characters.
#pragma once

#include <cstddef>

// The length at most max (and at most len) at which text may be cut without
// splitting a UTF-8 character that the cut would end in the middle of. Bytes
// that are no UTF-8 sequence are cut where they are.
std::size_t utf8_cut(const char* text, std::size_t len, std::size_t max);
