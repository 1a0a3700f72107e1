// Running quorvane-batch of this build as an operator runs it.
#pragma once

#include <string>

struct TBatchRun {
  int status = -1;  // the exit status, -1 when it did not exit
  std::string out;
  std::string err;
};

// Runs quorvane-batch with args (shell words) in dir.
TBatchRun run_batch_in(const std::string& dir, const std::string& args);
