// quorvane-batch rules [--points L --bonus B --tie-breaker T --fee F
// --payouts L --currency C]: prints the rules of the pool in the current
// directory, or changes those given in its POOL.QVS.
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/file_names.h"
#include "core/pool_settings.h"

namespace {

// Prints the pool's rules, or changes some of them and writes them back. Both ways start by
// reading the settings in the current directory, so unreadable settings stop even a change. The
// option names are held without their dashes, the form in which set_rule receives them.
constexpr const char* kRuleOptions[] = {"points", "bonus",   "tie-breaker",
                                        "fee",    "payouts", "currency"};

bool is_rule_option(const std::string& arg) {
  for (const char* key : kRuleOptions)
    if (arg == std::string("--") + key) return true;
  return false;
}

int run_rules(TBatchSession&, const std::vector<std::string>& args) {
  const TPoolSettingsRead read = read_pool_settings(".");
  if (!read.ok()) {
    std::fprintf(stderr, "quorvane-batch: %s\n", read.error.c_str());
    return kBatchUsage;
  }
  // Changes gather in this copy, which starts from the rules as read, so rules not named keep
  // their values. It is written only after every option was accepted; one bad value leaves the
  // file as it was.
  TPoolRules rules = read.settings.rules;
  if (args.empty()) {
    std::fputs(pool_rules_lines(rules).c_str(), stdout);
    return kBatchOk;
  }
  for (std::size_t i = 0; i < args.size(); i += 2) {
    // The second test catches a last option without a value, before args[i + 1] is read below.
    if (!is_rule_option(args[i]) || i + 1 == args.size()) {
      std::fputs(
          "quorvane-batch: rules takes --points L, --bonus B, --tie-breaker T, --fee F, "
          "--payouts L and --currency C, each with its value\n",
          stderr);
      return kBatchUsage;
    }
    // Drops the two dashes: "--fee" "7.50" sets "fee" to "7.50". An empty answer means the value
    // was taken.
    const std::string problem = set_rule(rules, args[i].substr(2), args[i + 1]);
    if (!problem.empty()) {
      std::fprintf(stderr, "quorvane-batch: %s: %s\n", args[i].c_str(), problem.c_str());
      return kBatchUsage;
    }
  }
  if (!write_pool_rules(".", rules)) {
    std::fprintf(stderr, "quorvane-batch: the rules could not be written to %s\n",
                 pool_settings_file_name);
    return kBatchFailed;
  }
  std::printf("%s written: %s\n", pool_settings_file_name, describe_rules(rules).c_str());
  return kBatchOk;
}

const TBatchCommandRegistration kRules{
    "rules",
    "rules [--points L --bonus B --tie-breaker T --fee F --payouts L --currency C]\n"
    "                         prints the pool's rules as POOL.QVS holds them, or writes those "
    "given: points 1,2,4,8,16,32; bonus none, seed, seed-diff, relaxed-seed-diff, seed-times "
    "or upset-times; tie-breaker none or final-total; fee 7.50; payouts 50,30,20",
    &run_rules};

}  // namespace
