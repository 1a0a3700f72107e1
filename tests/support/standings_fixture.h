// A pool folder with a window built in it, and a way to look at the pages the
// window draws from the standings lines.
#pragma once

#include <string>
#include <vector>

#include "support/score_lines.h"
#include "support/test_pool.h"

class TMyWindow;

// A pool folder with the standard setup file and a window built in it.
struct StandingsPool {
  StandingsPool();
  ~StandingsPool();
  TestPool pool;
  TMyWindow* window = nullptr;
};

// The texts rsltPaint draws for page page_no.
std::vector<std::string> standings_page(TMyWindow& w, int page_no);
