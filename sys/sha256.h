// SHA-256 of a run of bytes, as 64 lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

// The digest of bytes; empty only when the library could not work it out.
std::string sha256_hex(std::string_view bytes);
