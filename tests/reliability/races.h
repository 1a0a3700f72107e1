// Real processes racing on a pool, for the race and kill tests: bodies run in
// processes of their own, started together at a barrier; what the pool's
// entries hold after them.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TMyWindow;

// Runs each body in a process of its own; all start when every one of them
// is ready. Returns the exit statuses (-1 for a process that did not exit,
// such as one killed).
std::vector<int> run_together(const std::vector<std::function<int()>>& bodies);

// The entry files of the folder (regular names), and the contestant each one
// holds as "LAST,FIRST", sorted.
std::vector<std::string> entry_contestants(const std::string& folder);

// A window ready to save a new entry of contestant last.
void prepare_new_entry(TMyWindow& w, const char* last);
