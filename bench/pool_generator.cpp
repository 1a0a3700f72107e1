/*
 * Writes the team list, then the result key, then the entries, stopping with false at the first
 * failure and leaving the files already written. The key is drawn before the entries because their
 * picks are weighed against it. One generator feeds both, so the number of decided rounds also
 * shifts the draws behind the entries.
 */
#include "bench/pool_generator.h"

#include <cstdio>
#include <random>

#include "core/entry_file.h"

namespace {

constexpr const char* kLastNames[] = {
    "SMITH", "JONES",  "BAKER", "MILLER", "DAVIS", "GARCIA", "WILSON", "TAYLOR", "MOORE", "CLARK",
    "LEWIS", "WALKER", "HALL",  "ALLEN",  "YOUNG", "KING",   "WRIGHT", "SCOTT",  "GREEN", "ADAMS"};
constexpr const char* kFirstNames[] = {"ANN",  "JOHN",  "MARY",  "PAUL", "LINDA", "MARK",
                                       "SUE",  "PETER", "KAREN", "TOM",  "RUTH",  "DAVID",
                                       "JANE", "ALAN",  "ROSE",  "CARL"};
constexpr const char* kTeamStems[] = {"Ashford",  "Brookvale", "Carrow",   "Dunmore",
                                      "Elmstead", "Fairholt",  "Glenrock", "Harwick"};

// Overwrites the names in b, cut to fit their fields. The file is closed even after a short write,
// and the close must succeed too, since buffered text may only fail to reach the disk then.
bool write_bracket(const std::string& path, const char* header, const char* last, const char* first,
                   TEntry& b) {
  std::snprintf(b.last_name, sizeof b.last_name, "%s", last);
  std::snprintf(b.first_name, sizeof b.first_name, "%s", first);
  const std::string text = format_entry(header, b);
  std::FILE* fh = std::fopen(path.c_str(), "w");
  if (!fh) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), fh) == text.size();
  return std::fclose(fh) == 0 && ok;
}

}  // namespace

bool write_generated_pool(const std::string& dir, const TPoolShape& shape) {
  std::mt19937 rng(shape.seed);
  auto chance = [&rng](double p) { return (rng() % 10000) < static_cast<unsigned>(p * 10000); };
  auto coin = [&rng]() { return static_cast<int>(rng() % 2); };

  std::FILE* setup = std::fopen((dir + "/SETUP.QVS").c_str(), "w");
  if (!setup) return false;
  for (int t = 0; t < 64; ++t) std::fprintf(setup, "%s %02d\n", kTeamStems[t % 8], t);
  if (std::fclose(setup) != 0) return false;

  // The results: the first decided_rounds rounds played, the rest open.
  TEntry key;
  // Undecided rounds keep the initial picks of TEntry; the entry loop below takes a negative pick
  // as an open game.
  if (shape.decided_rounds > 0)
    for (int j = 0; j < 32; ++j) key.picks[0][j] = static_cast<int16>(2 * j + coin());
  // Game j is fed by games 2j and 2j + 1 of the round before, so game 3 takes the winner of game 6
  // or 7.
  for (int r = 1; r < shape.decided_rounds && r < 6; ++r)
    for (int j = 0; j < (32 >> r); ++j) key.picks[r][j] = key.picks[r - 1][2 * j + coin()];
  if (!write_bracket(dir + "/RESULT.QVR", "RESULT.QVR", "", "*** RESULT KEY ***", key))
    return false;

  for (int e = 0; e < shape.entries; ++e) {
    TEntry b;
    for (int r = 0; r < 6; ++r) {
      for (int j = 0; j < (32 >> r); ++j) {
        const int a = r == 0 ? 2 * j : b.picks[r - 1][2 * j];
        const int c = r == 0 ? 2 * j + 1 : b.picks[r - 1][2 * j + 1];
        const int actual = key.picks[r][j];
        // The actual winner can be picked only if this bracket still has it in the game. At
        // accuracy 0.8 a first-round pick is right 80% of the time, a second-round one 0.8 * 0.8 =
        // 64%; otherwise a coin decides.
        if (actual >= 0 && (actual == a || actual == c)) {
          b.picks[r][j] =
              static_cast<int16>(chance(shape.accuracy) ? actual : (actual == a ? c : a));
        } else {
          b.picks[r][j] = static_cast<int16>(coin() ? c : a);
        }
      }
    }
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", e);
    char first[21];
    // The name pairs repeat after 320 entries; the number keeps them distinct.
    std::snprintf(first, sizeof first, "%s %d", kFirstNames[(e / 20) % 16], e);
    if (!write_bracket(dir + "/" + name, name, kLastNames[e % 20], first, b)) return false;
  }
  return true;
}
