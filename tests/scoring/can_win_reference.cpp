#include "scoring/can_win_reference.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace {

// What each other entry scores in the games so far less what the entry
// scores: the entry finishes first when some outcome ends with none above 0.
using TLead = std::array<int, 2>;
using TLeads = std::vector<TLead>;  // none below another in both places

// Keeps the leads that no other is at most in both places.
TLeads lowest(TLeads leads) {
  std::sort(leads.begin(), leads.end());
  TLeads kept;
  for (const TLead& l : leads)
    if (kept.empty() || l[1] < kept.back()[1]) kept.push_back(l);
  return kept;
}

int pick(const TEntry& e, int r, int j) {
  const int t = e.picks[r][j];
  return t >= 0 && t < kTeams ? t : -1;
}

bool can_win(const int16 key[][kSlots], std::span<const TEntry> entries, std::size_t a) {
  std::vector<std::size_t> others;
  for (std::size_t b = 0; b < entries.size(); ++b)
    if (b != a) others.push_back(b);
  // This game's points for each other entry less the entry's, if w wins it.
  const auto game_lead = [&](int r, int j, int w) {
    TLead lead{0, 0};
    const int own = pick(entries[a], r, j) == w ? round_points(r) : 0;
    for (std::size_t i = 0; i < others.size(); ++i)
      lead[i] = (pick(entries[others[i]], r, j) == w ? round_points(r) : 0) - own;
    return lead;
  };
  // For each game of the round: each team that can win it, with its leads.
  std::vector<std::map<int, TLeads>> games(kSlots);
  for (int j = 0; j < games_in_round(0); ++j)
    for (int w = 2 * j; w <= 2 * j + 1; ++w)
      if (key[0][j] < 0 || key[0][j] == w) games[j][w] = {game_lead(0, j, w)};
  for (int r = 1; r < kRounds; ++r) {
    std::vector<std::map<int, TLeads>> next(kSlots);
    for (int j = 0; j < games_in_round(r); ++j)
      for (int side = 0; side < 2; ++side) {
        const auto& winners = games[2 * j + side];
        const auto& losers = games[2 * j + 1 - side];
        TLeads any_loser;
        for (const auto& [t, leads] : losers)
          any_loser.insert(any_loser.end(), leads.begin(), leads.end());
        any_loser = lowest(any_loser);
        for (const auto& [w, leads] : winners) {
          if (key[r][j] >= 0 && key[r][j] != w) continue;
          const TLead here = game_lead(r, j, w);
          TLeads sums;
          for (const TLead& x : leads)
            for (const TLead& y : any_loser)
              sums.push_back({x[0] + y[0] + here[0], x[1] + y[1] + here[1]});
          next[j][w] = lowest(std::move(sums));
        }
      }
    games = std::move(next);
  }
  for (const auto& [t, leads] : games[0])
    for (const TLead& l : leads)
      if (l[0] <= 0 && l[1] <= 0) return true;
  return false;
}

}  // namespace

std::vector<bool> reference_can_win(const int16 key[][kSlots], std::span<const TEntry> entries) {
  if (entries.size() < 2 || entries.size() > 3) throw std::invalid_argument("two or three entries");
  std::vector<bool> out;
  for (std::size_t a = 0; a < entries.size(); ++a) out.push_back(can_win(key, entries, a));
  return out;
}
