/*
 * Gathers the pool for a batch command, showing setup messages and any reason for stopping through
 * owner. Team names are read first because the scoring run is built with them.
 */
#include "app/batch_chances_pool.h"

#include "core/setup_file.h"
#include "framework/window.h"
#include "scoring/scoring_run.h"
#include "ui/message_boxes.h"

bool gather_batch_chances(TWindow& owner, TChancesCommand& command, const std::string& key_file,
                          const std::string& run_folder) {
  warn_of_writes_in_place();
  char team[kTeams][kTeamNameSize] = {};
  for (const TMessage& m : read_pool_setup(std::string(), team)) show_message(owner, m);
  int16 file_save_inx = 0;
  TWindowReporter reporter(owner);
  TScoringRun run(reporter, file_save_inx, team);
  run.key_file = key_file;
  run.run_folder = run_folder;
  const TRunStatus gathered = command.gather(run);
  // A stop can come without a message, so the return value is what tells the caller.
  if (gathered.stopped && gathered.message) show_message(owner, *gathered.message);
  return !gathered.stopped;
}
