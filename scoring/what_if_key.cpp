/*
 * Reads and fills a key in which -1 marks an open game and a team's game of round r has slot team
 * >> (r + 1). next_game finds the game, win_next_game writes the winner there, and the two fillers
 * share win_the_rest, differing only in the pick they pass.
 */
#include "scoring/what_if_key.h"

TTeamNext next_game(const int16 key[][kSlots], int team, int& round, int& slot) {
  // Team 5, for example, has slots 2, 1 and 0 in rounds 0, 1 and 2.
  int r = 0;
  while (r < kRounds && key[r][team >> (r + 1)] == team) ++r;
  if (r == kRounds) return TTeamNext::Champion;
  if (key[r][team >> (r + 1)] != -1) return TTeamNext::Out;
  // A key entered ahead of order may have decided a later game of its path.
  for (int later = r + 1; later < kRounds; ++later) {
    const int16 w = key[later][team >> (later + 1)];
    if (w != -1 && w != team) return TTeamNext::Out;
  }
  round = r;
  slot = team >> (r + 1);
  return TTeamNext::Open;
}

bool win_next_game(int16 key[][kSlots], int team) {
  int round = 0;
  int slot = 0;
  if (next_game(key, team, round, slot) != TTeamNext::Open) return false;
  key[round][slot] = static_cast<int16>(team);
  return true;
}

int hypothetical_results(const int16 base[][kSlots], const int16 key[][kSlots]) {
  int n = 0;
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < games_in_round(r); ++s)
      if (base[r][s] == -1 && key[r][s] != -1) ++n;
  return n;
}

namespace {

int favourite(int upper, int lower) {
  return team_seed(lower) < team_seed(upper) ? lower : upper;
}

}  // namespace

void favourites_win_rest(int16 key[][kSlots]) {
  win_the_rest(key, [](int, int, int upper, int lower) { return favourite(upper, lower); });
}

void picks_win_rest(int16 key[][kSlots], const int16 picks[][kSlots]) {
  win_the_rest(key, [picks](int r, int s, int upper, int lower) {
    const int p = picks[r][s];
    // An empty pick, or one already knocked out, matches neither team and falls to the favourite.
    return p == upper || p == lower ? p : favourite(upper, lower);
  });
}
