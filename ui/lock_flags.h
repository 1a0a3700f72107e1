// The lock's flags in the standings panel: "changed after lock" after the
// name of each entry not as it was sealed, "added after lock" after each one
// added since, and the note naming them all with the entries removed.
#pragma once

#include <string>

#include "ui/standings_panel.h"

// Marks shown (files and rows in step) against the lock of folder; leaves it
// as it is when nothing is locked.
void flag_lock_changes(const std::string& folder, TShownStandings& shown);
