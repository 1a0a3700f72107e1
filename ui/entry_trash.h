// Entries deleted inside the program: moved to the pool's trash folder, from
// which moving a file back restores it; never unlinked. The entry search does
// not look into folders, so the trash is never scored.
#pragma once

#include <ctime>
#include <string>

inline constexpr char kTrashFolder[] = "TRASH";

struct TTrashResult {
  bool ok = false;
  std::string moved_to;  // "TRASH/ENTRY003-2026-12-25-0117.QVR"
};

// The name file_name ("ENTRY003.QVR") takes in the trash when moved at time:
// "ENTRY003-2026-12-25-0117.QVR" with the local date and time, and "-2",
// "-3" ... before the extension for a name the trash already holds.
std::string trash_name(const std::string& folder, const std::string& file_name, std::time_t time);
// Moves file_name of the pool folder into its trash folder, made when it is
// not there yet; nothing is ever replaced.
TTrashResult move_to_trash(const std::string& folder, const std::string& file_name,
                           std::time_t time);
