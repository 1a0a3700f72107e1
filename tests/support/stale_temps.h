// The parts of the name of a temporary file a write leaves
// (NAME.tmpPID_N_HOST), to make one as a killed write would have left it.
#pragma once

#include <string>

struct TTempNameParts {
  std::string host;  // this machine's part of the name
  std::string dead;  // the id of a process that has ended
};

// Found by writing in dir; empty parts when that failed.
TTempNameParts temp_name_parts(const std::string& dir);
