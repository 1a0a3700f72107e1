// Any bytes as an entry file, parsed from memory: an entry that parses holds
// names of at most 20 characters and picks within their slots' ranges, is
// parsed the same when read from the file, and comes back the same when
// written out and parsed again.
#include <cstring>
#include <string>

#include "core/entry_file.h"
#include "core/pick_rules.h"
#include "core/text_encoding.h"
#include "fuzz/fuzz_pool.h"

namespace {

bool same_entry(const TEntry& a, const TEntry& b, bool names) {
  if (std::memcmp(a.picks, b.picks, sizeof a.picks) != 0) return false;
  return !names || (std::strcmp(a.last_name, b.last_name) == 0 &&
                    std::strcmp(a.first_name, b.first_name) == 0);
}

bool ends_in_return(const char* name) {
  const std::size_t len = std::strlen(name);
  return len > 0 && name[len - 1] == '\r';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the file's reader takes it: a byte-order mark dropped, UTF-16 made UTF-8.
  std::string text(reinterpret_cast<const char*>(data), size);
  make_utf8_text(text);
  TEntry entry;
  const TEntryReadError error = parse_entry(text, entry);

  // From the file: the same, as far as the reader looks.
  TFuzzPool& pool = TFuzzPool::Get();
  pool.Write("ENTRY000.QVR", data, size);
  TEntry from_file;
  FUZZ_CHECK(read_entry_file("ENTRY000.QVR", from_file) == error);
  if (error != TEntryReadError::None) return 0;
  FUZZ_CHECK(same_entry(entry, from_file, true));

  FUZZ_CHECK(std::strlen(entry.last_name) <= 20 && std::strlen(entry.first_name) <= 20);
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) {
      const int p = entry.picks[r][j];
      FUZZ_CHECK(p == -1 || (p >= j * (2 << r) && p < (j + 1) * (2 << r)));
    }

  // Written out and read again: the same, with the pick rules applied once
  // more (a pick can rest on one that the range rule cleared). A name that
  // ends in a carriage return loses it: before the line feed, it reads as a
  // CR LF line end.
  TEntry again;
  FUZZ_CHECK(parse_entry(format_entry("ENTRY000.QVR", entry), again) == TEntryReadError::None);
  TEntry expected = entry;
  check_picks(expected.picks);
  FUZZ_CHECK(same_entry(again, expected,
                        !ends_in_return(entry.last_name) && !ends_in_return(entry.first_name)));
  return 0;
}
