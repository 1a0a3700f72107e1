// The pool the chances are worked out for: the saved result key and the
// entries that Scoring/Begin scores, found and renamed the same way and
// loaded with the same rules (an entry that cannot be loaded is reported as
// the run reports it, and left out).
#pragma once

#include <string>

#include "scoring/pool.h"
#include "scoring/scoring_run.h"

// Reads the key of the run's folder, lists the entry files into "FILES.LST"
// (renaming oddly named ones) and loads every entry, into pool. A key that cannot be read stops
// with its message, as does a list that cannot be written.
TRunStatus gather_chances_pool(TScoringRun& run, TPool& pool);

// Writes the table into folder's "CHANCES.TXT" ("" for the current
// directory) in place of the old one, whole or not at all; a stop names the
// file when it cannot be written.
TRunStatus write_chances_file(const std::string& folder, const std::string& table);
