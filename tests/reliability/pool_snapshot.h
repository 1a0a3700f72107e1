// What a test compares before and after a failure: every file of the pool
// folder with its exact bytes, and the pool state of the window.
#pragma once

#include <map>
#include <string>

#include "core/bracket.h"
#include "support/test_pool.h"

class TMyWindow;

// Every file of the folder (no subfolders) and its content.
std::map<std::string, std::string> folder_content(const TestPool& pool);

struct TWindowState {
  int16 picks[kRounds][kSlots];
  std::string last_name, first_name, last_file_name;
  int16 not_saved_data, file_was_loaded;

  explicit TWindowState(const TMyWindow& w);
  bool operator==(const TWindowState& o) const;
};
