/*
 * Turns each entry into a byte-string key and numbers the distinct keys in order of first
 * appearance, so entries with equal keys share one group and add to its weight. Under a bonus by
 * the loser the key comes from loser_picks; otherwise it is built here from the decided and open
 * games. Picks are laid out by open game at the end, once the number of groups is known.
 */
#include "scoring/chances_groups.h"

#include <map>
#include <string>

#include "scoring/chances_loser.h"

namespace chances_detail {

void make_groups(const TTree& tree, std::span<const TEntry> entries, TGroups& groups) {
  const int n = tree.open;
  // Group key: the total now, then the live pick of every open game.
  std::map<std::string, int> index;
  std::vector<std::string> keys;
  groups = TGroups{};
  groups.group_of_entry.reserve(entries.size());
  std::string key;
  std::vector<TLoserPicks> loser;  // of each group, under a bonus by the loser
  TLoserPicks lp;
  for (const TEntry& entry : entries) {
    if (tree.by_loser) {
      loser_picks(tree, entry, lp);
      key.clear();
      const auto put = [&](int v) {
        // Two bytes, low one first, give each value a fixed place in the key: 300 goes in as 2c
        // 01, and -1 as ff ff.
        key.push_back(static_cast<char>(v & 0xff));
        key.push_back(static_cast<char>(v >> 8 & 0xff));
      };
      put(lp.total);
      put(lp.bound);
      put(lp.most);
      for (int h = 0; h < n; ++h) {
        // The cell's coin needs no place in the key: within one tree it follows from the pick and
        // earn.
        put(lp.pick[h]);
        put(lp.cell[h].earn);
        put(lp.cell[h].pot);
        put(lp.cell[h].event_pick);
        put(lp.cell[h].event_most);
      }
      auto [it, added] = index.emplace(key, groups.count);
      if (added) {
        ++groups.count;
        groups.weight.push_back(0);
        groups.total.push_back(static_cast<int16>(lp.total));
        groups.max_total.push_back(static_cast<int16>(lp.most));
        groups.bound.push_back(static_cast<int16>(lp.bound));
        loser.push_back(lp);
      }
      ++groups.weight[it->second];
      groups.group_of_entry.push_back(it->second);
      continue;
    }
    int total = 0, live = 0;
    key.assign(2 + static_cast<size_t>(n), '\0');
    for (int r = 0; r < kRounds; ++r) {
      for (int j = 0; j < games_in_round(r); ++j) {
        const int g = game_id(r, j);
        const int pick = entry.picks[r][j];
        const bool team = pick >= 0 && pick < kTeams;
        if (tree.winner[g] >= 0) {
          if (team && pick == tree.winner[g]) total += tree.team_points[g][pick];
        } else if (team && (tree.candidates[g] >> pick & 1)) {
          live += tree.team_points[g][pick];
          key[2 + tree.open_index[g]] = static_cast<char>(pick + 1);
        }
      }
    }
    key[0] = static_cast<char>(total & 0xff);
    key[1] = static_cast<char>(total >> 8);
    auto [it, added] = index.emplace(key, groups.count);
    if (added) {
      ++groups.count;
      keys.push_back(key);
      groups.weight.push_back(0);
      groups.total.push_back(static_cast<int16>(total));
      groups.max_total.push_back(static_cast<int16>(total + live));
    }
    ++groups.weight[it->second];
    groups.group_of_entry.push_back(it->second);
  }
  if (tree.by_loser) {
    const size_t cells = static_cast<size_t>(n) * groups.count;
    groups.picks.assign(cells, -1);
    groups.loser.assign(cells, TLoserCell{});
    for (int g = 0; g < groups.count; ++g) {
      for (int h = 0; h < n; ++h) {
        // The stride is the final count, so this waits for the last entry: with 3 groups, game 2
        // of group 1 is at 7.
        const size_t at = static_cast<size_t>(h) * groups.count + g;
        groups.picks[at] = loser[g].pick[h];
        groups.loser[at] = loser[g].cell[h];
      }
    }
    return;
  }
  groups.bound = groups.max_total;
  groups.picks.assign(static_cast<size_t>(n) * groups.count, int8{-1});
  for (int g = 0; g < groups.count; ++g)
    for (int h = 0; h < n; ++h)
      groups.picks[static_cast<size_t>(h) * groups.count + g] =
          static_cast<int8>(keys[g][2 + h] - 1);
}

}  // namespace chances_detail
