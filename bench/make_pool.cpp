// qv_make_pool DIR [ENTRIES] [SEED] [ROUNDS]: writes a generated pool into
// DIR, for trying a scoring run by hand; ROUNDS of the key played (3 unless
// given: 7 games open; 1 leaves 31 open).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/pool_generator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: qv_make_pool DIR [ENTRIES] [SEED] [ROUNDS]\n", stderr);
    return 2;
  }
  TPoolShape shape;
  if (argc > 2) shape.entries = std::atoi(argv[2]);
  if (argc > 3) shape.seed = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
  if (argc > 4) shape.decided_rounds = std::atoi(argv[4]);
  if (shape.decided_rounds < 0 || shape.decided_rounds > 6) {
    std::fputs("qv_make_pool: ROUNDS must be 0 to 6\n", stderr);
    return 2;
  }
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
