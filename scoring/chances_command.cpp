/*
 * Keeps one pool, its latest result and the table text between calls: gather fills the pool, a
 * play-out replaces the result, and the table and CSV calls read both, so they come last.
 */
#include "scoring/chances_command.h"

#include "scoring/chances_pool.h"
#include "scoring/chances_report.h"

TRunStatus TChancesCommand::gather(TScoringRun& run) {
  return gather_chances_pool(run, pool_);
}

void TChancesCommand::play_out(const TChancesOptions& options) {
  play_out(pool_.key(), options);
}

void TChancesCommand::play_out(const int16 key[][kSlots], const TChancesOptions& options) {
  result_ = pool_.chances(key, options);
}

void TChancesCommand::make_table() {
  table_ = chances_table(result_, pool_.files(), pool_.brackets(), pool_.teams());
}

TRunStatus TChancesCommand::write_table() {
  if (result_.cancelled) return {};
  make_table();
  return write_chances_file(pool_.folder(), table_);
}

std::string TChancesCommand::csv() const {
  return chances_csv(result_, pool_.files(), pool_.brackets());
}

std::string TChancesCommand::rooting_csv() const {
  // The leading :: reaches the free function, which the member of the same name hides.
  return ::rooting_csv(result_, pool_.files(), pool_.brackets(), pool_.teams());
}
