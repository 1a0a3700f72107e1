/*
 * Finds the bracket game among result.next_games and uses its index there to read each entry's
 * rooting figures. Entries of result and of the span are paired by position, so both must be in
 * the same order.
 */
#include "scoring/what_if_rooting.h"

#include <algorithm>
#include <cstdio>

#include "core/display_name.h"

namespace {

// Numbers run on from round to round: with 32 games in round 0, slot 3 of round 1 is game 35.
int game_number(int round, int slot) {
  int g = slot;
  for (int r = 0; r < round; ++r) g += games_in_round(r);
  return g;
}

std::string short_name(const TEntry& e) {
  const std::string last = name_field_text(e.last_name);
  return last.empty() ? name_field_text(e.first_name) : last;
}

}  // namespace

std::string rooting_tip(const TChancesResult& result, std::span<const TEntry> entries,
                        const std::vector<std::string>& teams, int round, int slot, int team,
                        std::size_t contenders) {
  const int game = game_number(round, slot);
  std::size_t next = result.next_games.size();
  for (std::size_t g = 0; g < result.next_games.size(); ++g)
    if (result.next_games[g].game == game) next = g;
  if (next == result.next_games.size()) return {};
  const TNextGame& ng = result.next_games[next];
  if (team != ng.team_a && team != ng.team_b) return {};
  const bool is_a = team == ng.team_a;

  std::vector<std::size_t> order;
  // Leaving out entries without a figure for this game keeps the rooting[next] read below in
  // range.
  for (std::size_t i = 0; i < result.entries.size() && i < entries.size(); ++i)
    if (result.entries[i].rooting.size() > next) order.push_back(i);
  auto now = [&](std::size_t i) { return result.entries[i].chance + result.entries[i].tie_chance; };
  // Ranked by the chance now, alone or tied; a stable sort keeps equal entries in the order of
  // result.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return now(a) > now(b); });
  if (order.size() > contenders) order.resize(contenders);

  std::string tip = team >= 0 && static_cast<std::size_t>(team) < teams.size()
                        ? teams[static_cast<std::size_t>(team)]
                        : std::string();
  tip += ':';
  if (order.empty()) return tip + " nobody can finish first";
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    const TRootingChance& r = result.entries[i].rooting[next];
    char figures[64];
    // The figures are percentages already, so 41.4 prints as 41% without scaling.
    std::snprintf(figures, sizeof figures, " %.0f%% -> %.0f%%", now(i),
                  is_a ? r.chance_if_a : r.chance_if_b);
    tip += (k ? ", " : " ") + short_name(entries[i]) + figures;
  }
  return tip;
}
