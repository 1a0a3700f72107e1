// quorvane-batch what-if: the standings and the chances with teams made the
// winners of their next games, written nowhere.
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/batch_chances_pool.h"
#include "app/batch_commands.h"
#include "core/display_name.h"
#include "core/team_list.h"
#include "core/text_encoding.h"
#include "framework/window.h"
#include "scoring/pool.h"
#include "scoring/what_if_key.h"
#include "sys/scratch_folder.h"

namespace {

// The key with each team of teams the winner of its next game, in order (a
// team named twice wins two games). False, said on standard error, for a
// team that is not the pool's or has no open game to win.
bool apply_winners(const TPool& pool, const std::vector<std::string>& teams, TPoolKey& key) {
  std::unordered_map<std::string, int> team_of;  // as an import matches team names
  for (int t = 0; t < kTeams; ++t)
    if (const std::string k = team_name_key(pool.teams()[t]); !k.empty()) team_of.emplace(k, t);
  for (const std::string& given : teams) {
    const auto found = team_of.find(team_name_key(given));
    if (found == team_of.end()) {
      std::fprintf(stderr, "quorvane-batch: what-if: no team of the pool is named \"%s\"\n",
                   given.c_str());
      return false;
    }
    const char* name = pool.teams()[found->second].c_str();
    int round = 0;
    int slot = 0;
    switch (next_game(key.picks, found->second, round, slot)) {
      case TTeamNext::Open:
        key.picks[round][slot] = static_cast<int16>(found->second);
        break;
      case TTeamNext::Out:
        std::fprintf(stderr, "quorvane-batch: what-if: %s has no game left to win: it is out\n",
                     name);
        return false;
      case TTeamNext::Champion:
        std::fprintf(stderr,
                     "quorvane-batch: what-if: %s has no game left to win: it is the champion\n",
                     name);
        return false;
    }
  }
  return true;
}

// text in width columns, one a character, so that accented names line up.
std::string column(const std::string& text, std::size_t width) {
  const std::string cut = text.substr(0, utf8_prefix(text, width));
  return cut + std::string(width - utf8_chars(cut), ' ');
}

void print_standings(const TPoolStandings& standings) {
  constexpr std::size_t kNameColumns = 41;
  std::printf("%5s  %s  %-12s  %6s  %9s\n", "Place", column("Name", kNameColumns).c_str(), "File",
              "Points", "Remaining");
  for (const TPoolEntry& e : standings.entries)
    std::printf("%5d  %s  %-12s  %6d  %9d\n", e.place,
                column(display_name(e.entry), kNameColumns).c_str(), e.file_name.c_str(),
                e.score.total, e.score.remaining);
}

int run_what_if(TBatchSession& session, const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fputs("quorvane-batch: what-if takes TEAM [TEAM...]\n", stderr);
    return kBatchUsage;
  }
  const TScratchFolder scratch;
  if (!scratch.ok()) {
    std::fputs(kMsgNoScratchFolder, stderr);
    return kBatchFailed;
  }
  TWindow owner;
  TChancesCommand command;
  if (!gather_batch_chances(owner, command, {}, scratch.path())) return kBatchFailed;
  const TPool& pool = command.pool();
  TPoolKey key;
  std::memcpy(key.picks, pool.key(), sizeof key.picks);
  if (!apply_winners(pool, args, key)) return kBatchUsage;

  const int results = hypothetical_results(pool.key(), key.picks);
  std::printf("What if: %d hypothetical result%s (not saved)\n\n", results,
              results == 1 ? "" : "s");
  print_standings(pool.standings(key.picks, nullptr, pool.key_total()));
  std::puts("");
  command.play_out(key.picks, {});
  command.make_table();
  std::fputs(command.table().c_str(), stdout);
  return session.status(true);
}

const TBatchCommandRegistration kWhatIf{
    "what-if",
    "what-if TEAM [TEAM...]  the standings and the chances with those teams winning their next "
    "games (a team named twice wins two), written nowhere",
    &run_what_if};

}  // namespace
