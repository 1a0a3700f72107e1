// Any bytes as LOCK.TXT. A file is taken whole or refused with a message
// naming it; a history taken, written again, reads back as the same history
// and is then written as the same bytes.
#include <string>
#include <string_view>

#include "core/entry_lock.h"
#include "fuzz/fuzz_pool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TLockFile read = parse_lock_text(text);
  if (read.status != TLockRead::Ok) {
    FUZZ_CHECK(read.error.rfind("LOCK.TXT", 0) == 0);
    return 0;
  }
  const std::string written = format_lock_history(read.history);
  const TLockFile again = parse_lock_text(written);
  FUZZ_CHECK(again.status == TLockRead::Ok);
  FUZZ_CHECK(again.history.events == read.history.events);
  FUZZ_CHECK(format_lock_history(again.history) == written);
  for (const TLockEvent& e : read.history.events) (void)lock_list_lines(e);
  return 0;
}
