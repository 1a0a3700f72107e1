// Checks that need a user whom permissions stop: root reads and renames
// everything, so they run in a child process that has given up root.
#pragma once

#include <functional>

// What body returns, and what the child then reports.
constexpr int kCannotArrange = -1;  // the situation cannot be made here

enum class TChildResult { Passed, Failed, CannotArrange };

// Runs body in a child process under the nobody account (or as the user the
// tests already run as). body returns the number of failed checks, or
// kCannotArrange.
TChildResult run_without_root(const std::function<int()>& body);
