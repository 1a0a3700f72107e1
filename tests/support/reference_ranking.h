// The ranking of the standings as passes of get_next_contstnt give it,
// rescanning the file once per position: the reference the ranking in memory
// is held against.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A contestant in ranking order, with the place it is drawn with.
struct TRankedLine {
  int place = 0;
  std::string line;  // the whole standings line as read, line feed included
  bool operator==(const TRankedLine&) const = default;
};

// The contestants at ranking positions first to last - 1 (from 0) with their
// places, reading fh from its start once per position up to last.
std::vector<TRankedLine> rank_by_rescanning(std::FILE* fh, int first, int last);
