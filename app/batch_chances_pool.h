// The pool of the current directory as quorvane-batch chances and what-if
// gather it: as Scoring/Chances finds it.
#pragma once

#include <string>

#include "scoring/chances_command.h"

class TWindow;

// The team names (their messages shown to owner as on starting there), the
// key and the entries, into command. Under key_file (when given) instead of
// RESULT.QVR, with the run's lists kept in run_folder, so that nothing in
// the pool folder is written or renamed. False, its message shown, when the
// pool cannot be gathered.
bool gather_batch_chances(TWindow& owner, TChancesCommand& command,
                          const std::string& key_file = {}, const std::string& run_folder = {});
