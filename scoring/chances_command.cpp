#include "scoring/chances_command.h"

#include "scoring/chances_pool.h"
#include "scoring/chances_report.h"

TRunStatus TChancesCommand::gather(TScoringRun& run) {
  return gather_chances_pool(run, pool_);
}

void TChancesCommand::play_out(const TChancesOptions& options) {
  result_ = pool_.chances(pool_.key(), options);
}

TRunStatus TChancesCommand::write_table() {
  if (result_.cancelled) return {};
  table_ = chances_table(result_, pool_.files(), pool_.brackets(), pool_.teams());
  return write_chances_file(pool_.folder(), table_);
}

std::string TChancesCommand::csv() const {
  return chances_csv(result_, pool_.files(), pool_.brackets());
}

std::string TChancesCommand::rooting_csv() const {
  return ::rooting_csv(result_, pool_.files(), pool_.brackets(), pool_.teams());
}
