// find_parameter on any line, at any column and width, held against a plain
// reading of the same field.
#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "core/text_helpers.h"
#include "fuzz/fuzz_pool.h"

namespace {

bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number at the start of field (leading white skipped, an optional sign,
// decimal digits); 0 without digits or when it does not fit an int.
int reference_number(const std::string& field) {
  std::size_t i = 0;
  while (i < field.size() && is_space(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  long long v = 0;
  std::size_t digits = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i, ++digits) {
    v = v * 10 + (field[i] - '0');
    if (v > 1LL << 40) return 0;
  }
  if (digits == 0) return 0;
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return 0;
  return static_cast<int>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int offset = static_cast<int>(static_cast<std::int8_t>(data[0])) * 2;   // -256..254
  const int length = static_cast<int>(static_cast<std::int8_t>(data[1])) % 24;  // -23..23
  // The line lies in a buffer of exactly its own size, so any read past its
  // terminator is seen.
  const std::size_t n = size - 2;
  std::unique_ptr<char[]> line(new char[n + 1]);
  std::memcpy(line.get(), data + 2, n);
  line[n] = '\0';
  const int got = find_parameter(line.get(), offset, length);

  const std::string text(line.get());
  int want = 0;
  if (length >= 1 && offset >= 0 && static_cast<std::size_t>(offset) < text.size()) {
    const std::size_t width = static_cast<std::size_t>(length > 19 ? 19 : length);
    want = reference_number(text.substr(static_cast<std::size_t>(offset), width));
  }
  FUZZ_CHECK(got == want);
  return 0;
}
