// Any pattern against any name with the entry search's wildcard matcher. A
// name without wildcards matches itself, and letter case never matters.
#include <cctype>
#include <string>

#include "fuzz/fuzz_pool.h"
#include "sys/directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Pattern and name are split at the first zero byte (or a newline).
  std::size_t cut = input.find('\0');
  if (cut == std::string::npos) cut = input.find('\n');
  const std::string pattern = input.substr(0, cut);
  const std::string name = cut == std::string::npos ? std::string() : input.substr(cut + 1);
  const std::string name_c = name.c_str();  // as a terminated string

  const bool m = wildcard_match(pattern.c_str(), name_c.c_str());
  std::string upper = name_c;
  for (char& c : upper) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) c = static_cast<char>(std::toupper(u));
  }
  FUZZ_CHECK(wildcard_match(pattern.c_str(), upper.c_str()) == m);
  if (name_c.find_first_of("?*") == std::string::npos)
    FUZZ_CHECK(wildcard_match(name_c.c_str(), name_c.c_str()));
  wildcard_match("ENTRY???.QVR", name_c.c_str());
  wildcard_match(pattern.c_str(), "ENTRY001.QVR");
  return 0;
}
