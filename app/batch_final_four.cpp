// quorvane-batch final-four: the top places of the pool in the current
// directory under every outcome of its last three (or fewer) open games.
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "scoring/final_four.h"

namespace {

int run_final_four(TBatchSession&, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fputs("quorvane-batch: final-four takes no arguments\n", stderr);
    return kBatchUsage;
  }
  const TPool pool = TPool::read(".");
  const TFinalFourReport report = final_four_report(pool);
  if (!report.ok()) {
    std::fprintf(stderr, "quorvane-batch: %s\n", report.error.c_str());
    return kBatchFailed;
  }
  std::fputs(format_final_four(pool, report).c_str(), stdout);
  return kBatchOk;
}

const TBatchCommandRegistration kFinalFour{
    "final-four",
    "final-four             with three or fewer games open: for each way they can go, the top "
    "places, their totals and payouts",
    &run_final_four};

}  // namespace
