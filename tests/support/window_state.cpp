/*
 * Joins the window's fields with bars, so that two states can be compared as strings.
 */
#include "support/window_state.h"

#include "support/main_window.h"

std::string window_state(const TMyWindow& w) {
  std::string s = std::string(w.last_name) + "|" + w.first_name + "|" + w.last_file_name + "|" +
                  std::to_string(w.not_saved_data) + std::to_string(w.file_was_loaded) +
                  std::to_string(w.scoring_done) + "|" + std::to_string(w.file_save_inx) + "|";
  // The comma keeps picks 1 and 2 apart from a pick of 12.
  for (const auto& round : w.team_picks)
    for (short pick : round) s += std::to_string(pick) + ",";
  return s;
}
