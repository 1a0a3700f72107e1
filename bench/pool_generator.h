// Generated pools for the benchmarks and for trying the batch driver: a setup
// file, a result key with the first three rounds decided and every later game
// open, and entries whose brackets mostly follow the results so far.
#pragma once

#include <string>

struct TPoolShape {
  int entries = 50;
  unsigned seed = 1;
  // Chance that an entry's pick in a decided game is the actual winner.
  double accuracy = 0.8;
  // Rounds of the key played (0 to 6): 3 leaves the seven games of the last
  // three rounds open, 2 fifteen.
  int decided_rounds = 3;
};

// Writes SETUP.QVS, RESULT.QVR and ENTRY000.QVR onwards into dir (which must
// exist). Returns false when a file could not be written.
bool write_generated_pool(const std::string& dir, const TPoolShape& shape);
