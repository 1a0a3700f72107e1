// Who can still win, as Scoring/Chances and quorvane-batch chances both work
// it out: the pool gathered as Scoring/Begin finds it, its open games played
// out, and the table written into "CHANCES.TXT".
#pragma once

#include <string>
#include <utility>

#include "scoring/chances.h"
#include "scoring/pool.h"
#include "scoring/scoring_run.h"

class TChancesCommand {
 public:
  // The key and the entries of the run's folder, as gather_chances_pool
  // gathers them.
  TRunStatus gather(TScoringRun& run);
  // Plays out the open games under the pool's key; it touches nothing but
  // the result, so it may run beside the interface thread.
  void play_out(const TChancesOptions& options);
  // The same under another key (a hypothetical one).
  void play_out(const int16 key[][kSlots], const TChancesOptions& options);
  // Or the result of a run played out elsewhere (in shards, then merged).
  void take_result(TChancesResult result) { result_ = std::move(result); }
  // The table into the pool folder's "CHANCES.TXT"; nothing written once
  // play_out was cancelled.
  TRunStatus write_table();
  // The table as write_table writes it, into table() only.
  void make_table();

  const TPool& pool() const { return pool_; }
  const TChancesResult& result() const { return result_; }
  const std::string& table() const { return table_; }
  // The chances as CSV, and the rooting guide as CSV.
  std::string csv() const;
  std::string rooting_csv() const;

 private:
  TPool pool_;
  TChancesResult result_;
  std::string table_;
};
