// Standings lines in the layout of "SCORE.TXT", and a small scored pool.
#pragma once

#include <string>
#include <vector>

#include "support/test_folder.h"

struct TScoreLine {
  std::string last;
  std::string first;
  int seq = 0;
  int entry = 0;
  int total = 0;
  int remain = 0;
  int fin = -1;
  int rup = -1;
  int rounds[6] = {0, 0, 0, 0, 0, 0};  // all 0: the total is spread over them
};

// One standings line, line feed included, exactly as the scoring pass writes it.
std::string score_line(const TScoreLine& s);
// Lines of contestants "NAMEnnn" with the given totals, sequence and entry
// numbers in order.
std::string score_file_of_totals(const std::vector<int>& totals);

// A result key with round 1 decided, every game won by its first team, and
// entries ENTRY000... of which entry i picks the first team of the first
// i % 33 games.
void write_scored_pool(TestFolder& pool, int entries);
