// qv_make_pool DIR [ENTRIES] [SEED]: writes a generated pool into DIR, for
// trying a scoring run by hand.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/pool_generator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: qv_make_pool DIR [ENTRIES] [SEED]\n", stderr);
    return 2;
  }
  TPoolShape shape;
  if (argc > 2) shape.entries = std::atoi(argv[2]);
  if (argc > 3) shape.seed = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
  if (shape.entries < 0 || shape.entries > 1000) {
    std::fputs("qv_make_pool: ENTRIES must be 0 to 1000\n", stderr);
    return 2;
  }
  if (!write_generated_pool(argv[1], shape)) {
    std::fprintf(stderr, "qv_make_pool: could not write the pool into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
