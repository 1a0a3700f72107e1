#include "support/setup_text.h"

#include <cstdio>

std::string standard_setup() {
  std::string s;
  char buf[16];
  for (int t = 0; t < 64; ++t) {
    std::snprintf(buf, sizeof buf, "Team%02d\n", t);
    s += buf;
  }
  return s;
}
