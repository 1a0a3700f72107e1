/*
 * Captures the two states a failure test compares: the folder as a map from file name to bytes,
 * and the window's picks, names and flags as a copied value.
 */
#include "reliability/pool_snapshot.h"

#include <cstring>
#include <filesystem>

#include "support/main_window.h"

std::map<std::string, std::string> folder_content(const TestPool& pool) {
  std::map<std::string, std::string> out;
  for (const std::string& name : pool.files()) {
    std::error_code ec;
    // With an error_code a failed lookup gives false instead of throwing, so a vanished name, a
    // pipe or a directory gets the marker and is not read.
    if (std::filesystem::is_regular_file(pool.path(name), ec))
      out[name] = pool.read(name);
    else
      out[name] = "<not a regular file>";
  }
  return out;
}

TWindowState::TWindowState(const TMyWindow& w)
    : last_name(w.last_name),
      first_name(w.first_name),
      last_file_name(w.last_file_name),
      not_saved_data(w.not_saved_data),
      file_was_loaded(w.file_was_loaded) {
  std::memcpy(picks, w.team_picks, sizeof picks);
}

bool TWindowState::operator==(const TWindowState& o) const {
  return std::memcmp(picks, o.picks, sizeof picks) == 0 && last_name == o.last_name &&
         first_name == o.first_name && last_file_name == o.last_file_name &&
         not_saved_data == o.not_saved_data && file_was_loaded == o.file_was_loaded;
}
