// The line reader and name helpers on any bytes. Each helper works in a
// buffer of exactly the size it is given, so any overrun is seen; the line
// reader delivers every byte of the file exactly once, a CR LF as one LF, and
// reads a stream as it reads the same bytes in memory.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/text_helpers.h"
#include "fuzz/fuzz_pool.h"
#include "sys/text_lines.h"

namespace {

bool is_white(char c) {
  return c == ' ' || c == '\t';
}

std::unique_ptr<char[]> exact_copy(const std::string& s, std::size_t size) {
  std::unique_ptr<char[]> buf(new char[size]);
  std::memset(buf.get(), 0, size);
  std::memcpy(buf.get(), s.data(), std::min(s.size(), size - 1));
  return buf;
}

void check_string_helpers(const std::string& s, int count) {
  {
    auto b = exact_copy(s, s.size() + 1);
    strip_final_cr(b.get());
    const std::string r = b.get();
    FUZZ_CHECK(r == s || (r + "\n" == s));
  }
  {
    auto b = exact_copy(s, s.size() + 1);
    strip_init_white(b.get());
    const std::string r = b.get();
    FUZZ_CHECK(s.size() >= r.size() && s.compare(s.size() - r.size(), r.size(), r) == 0);
    FUZZ_CHECK(r.empty() || !is_white(r[0]));
  }
  {
    auto b = exact_copy(s, s.size() + 1);
    strip_final_white(b.get());
    const std::string r = b.get();
    FUZZ_CHECK(s.compare(0, r.size(), r) == 0);
    FUZZ_CHECK(r.empty() || !is_white(r.back()));
  }
  {
    auto b = exact_copy(s, s.size() + 1);
    reduce_str(b.get(), count);
    const std::string r = b.get();
    const std::size_t c = static_cast<std::size_t>(count);
    FUZZ_CHECK(r == (c > s.size() ? std::string() : s.substr(c)));
  }
  {
    auto b = exact_copy(s, 21);
    clean_name_stng(b.get());
    FUZZ_CHECK(std::strlen(b.get()) <= 20);
  }
  {
    auto b = exact_copy(s, s.size() + 1);
    remove_path_info(b.get());
    const std::string r = b.get();
    FUZZ_CHECK(r.find_first_of("/\\") == std::string::npos);
    FUZZ_CHECK(s.size() >= r.size() && s.compare(s.size() - r.size(), r.size(), r) == 0);
  }
  {
    auto b = exact_copy(s, s.size() + 1);
    const short p = parse_pick(b.get());
    (void)p;
  }
}

// What the text mode of the old platform delivers: every CR LF as one LF.
std::string as_text_mode(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}

// Every line of the bytes by one way of reading, from a stream and from
// memory; both must agree.
template <class Read>
std::string read_all(const std::uint8_t* data, std::size_t size, std::size_t limit, Read read,
                     bool from_memory) {
  std::unique_ptr<char[]> buf(new char[limit]);
  std::string joined;
  FILE* fh = nullptr;
  if (!from_memory) {
    fh = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (!fh) fuzz_fail("fmemopen failed");
  }
  TTextReader reader =
      from_memory ? TTextReader(std::string_view(reinterpret_cast<const char*>(data), size))
                  : TTextReader(fh);
  int reads = 0;
  while (read(reader, buf.get(), limit)) {
    const std::size_t len = std::strlen(buf.get());
    FUZZ_CHECK(len <= limit - 1);
    joined += buf.get();
    joined += '|';
    FUZZ_CHECK(++reads <= static_cast<int>(size) + 1);
  }
  if (fh) std::fclose(fh);
  return joined;
}

void check_line_readers(const std::uint8_t* data, std::size_t size, std::size_t limit) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool has_zero = bytes.find('\0') != std::string::npos;
  auto chunks = [](TTextReader& r, char* buf, std::size_t n) { return r.read_line(buf, n); };
  auto whole = [](TTextReader& r, char* buf, std::size_t n) {
    if (!r.read_whole_line(buf, n)) return false;
    FUZZ_CHECK(std::memchr(buf, '\n', std::strlen(buf)) == nullptr);
    return true;
  };
  const std::string read = read_all(data, size, limit, chunks, false);
  FUZZ_CHECK(read == read_all(data, size, limit, chunks, true));
  if (!has_zero) {
    std::string joined = read;
    joined.erase(std::remove(joined.begin(), joined.end(), '|'), joined.end());
    if (bytes.find('|') == std::string::npos) FUZZ_CHECK(joined == as_text_mode(bytes));
  }
  FUZZ_CHECK(read_all(data, size, limit, whole, false) == read_all(data, size, limit, whole, true));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int count = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  check_string_helpers(std::string(text.c_str()), count % 64);
  if (size > 1) check_line_readers(data + 1, size - 1, 2 + data[0] % 120);
  return 0;
}
