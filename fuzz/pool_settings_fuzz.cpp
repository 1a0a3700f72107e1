// Any bytes as the pool's settings file. A file is taken whole or refused by
// the number of a line it has; rules taken are within their bounds and read
// back the same from the lines a write puts.
#include <string>
#include <string_view>

#include "core/pool_settings.h"
#include "fuzz/fuzz_pool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TPoolSettingsRead read = parse_pool_settings(text);
  if (!read.ok()) {
    FUZZ_CHECK(read.error.rfind("POOL.QVS line ", 0) == 0);
    FUZZ_CHECK(default_rules(read.settings.rules));
    return 0;
  }
  const TPoolRules& rules = read.settings.rules;
  FUZZ_CHECK(read.settings.regions.size() == static_cast<std::size_t>(kRegions));
  FUZZ_CHECK(largest_game_points(rules) <= 16 * kMaxRoundPoints);
  FUZZ_CHECK(largest_total(rules) <= kGames * 16 * kMaxRoundPoints);
  const TPoolSettingsRead again = parse_pool_settings(pool_rules_lines(rules));
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again.settings.rules == rules);
  (void)describe_rules(rules);
  return 0;
}
