// The final-four report: every outcome of the last open games played out
// through the pool's own standings.
#include "scoring/final_four.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/display_name.h"
#include "scoring/messages.h"

namespace {

// Zero-based indexes into key.picks; a game is open while its pick there is negative.
struct TOpenGame {
  int round;
  int slot;
};

// The two teams of game (r, j) under key: the winners of its two feeders.
int upper_team(const TPoolKey& key, int r, int j) {
  // The first round has no feeders, so the team numbers come from the slot itself: game 3 is team
  // 6 against team 7. A later round reads the two winners stored one round earlier.
  return r == 0 ? 2 * j : key.picks[r - 1][2 * j];
}
int lower_team(const TPoolKey& key, int r, int j) {
  return r == 0 ? 2 * j + 1 : key.picks[r - 1][2 * j + 1];
}

// A negative or out-of-range team number gives "?" instead of indexing past the team list.
std::string team_name(const TPool& pool, int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= pool.teams().size()) return "?";
  return pool.teams()[static_cast<std::size_t>(team)];
}

}  // namespace

TFinalFourReport final_four_report(const TPool& pool) {
  TFinalFourReport report;
  report.paid = pool.rules().fee_cents > 0;
  if (!pool.settings_error().empty()) {
    report.error = pool.settings_error();
    return report;
  }
  TPoolKey key;
  // Works on a copy, so the pool's own key keeps its open games.
  std::memcpy(key.picks, pool.key(), sizeof key.picks);
  std::vector<TOpenGame> open;
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      if (key.picks[r][j] < 0) open.push_back({r, j});
  report.open = static_cast<int>(open.size());
  char text[kMessageSize];
  // Without this return, zero open games would still give 1u << 0 = 1 outcome, with no games in
  // it.
  if (open.empty()) {
    report.error = kMsgFinalFourNoneOpen;
    return report;
  }
  // Checked before the shift below, as each further open game doubles the number of standings
  // computed.
  if (report.open > kFinalFourMostOpen) {
    std::snprintf(text, sizeof text, kMsgFinalFourTooManyOpen, report.open);
    report.error = text;
    return report;
  }
  // The final's total is known only when the final is no longer open.
  const int real_total = key.picks[kRounds - 1][0] >= 0 ? pool.key_total() : kNoTieBreak;
  const int shown = std::max<int>(kFinalFourPlaces,
                                  report.paid ? static_cast<int>(pool.rules().payouts.size()) : 0);
  // Game order is round order, so each open game's feeders are decided
  // (really or by the outcome) before it.
  const unsigned outcomes = 1u << open.size();
  for (unsigned bits = 0; bits < outcomes; ++bits) {
    // Each outcome starts from the real key again, so no winner of the previous outcome stays
    // behind.
    TPoolKey k = key;
    TFinalFourOutcome outcome;
    for (std::size_t g = 0; g < open.size(); ++g) {
      const auto [r, j] = open[g];
      const int a = upper_team(k, r, j), b = lower_team(k, r, j);
      // The first open game takes the highest bit, and a 0 bit lets the upper team win. With three
      // open games, bits = 1 is 001: upper, upper, lower, so the last game changes fastest.
      const bool upper = ((bits >> (open.size() - 1 - g)) & 1u) == 0;
      // Stored at once, because a later open game reads this winner as one of its teams.
      k.picks[r][j] = static_cast<int16>(upper ? a : b);
      outcome.winners.push_back(upper ? a : b);
      outcome.losers.push_back(upper ? b : a);
    }
    const TPoolStandings standings = pool.standings(k.picks, nullptr, real_total);
    for (const TPoolEntry& e : standings.entries) {
      // Stopping here relies on entries coming in place order. Entries tied on the last shown
      // place are all kept, so there can be more rows than shown.
      if (e.place > shown) break;
      outcome.places.push_back(
          {e.place, display_name(e.entry), e.file_name, e.score.total, e.payout_cents});
    }
    report.outcomes.push_back(std::move(outcome));
  }
  return report;
}

std::string final_four_outcome_line(const TPool& pool, const TFinalFourOutcome& outcome) {
  std::string out;
  char text[2 * kTeamNameSize + 32];
  // winners and losers run in parallel, one pair per open game.
  for (std::size_t g = 0; g < outcome.winners.size(); ++g) {
    std::snprintf(text, sizeof text, kFinalFourOver, team_name(pool, outcome.winners[g]).c_str(),
                  team_name(pool, outcome.losers[g]).c_str());
    out += (g ? ", " : "") + std::string(text);
  }
  return out;
}

std::string format_final_four_places(const TPool& pool, const TFinalFourReport& report,
                                     const TFinalFourOutcome& outcome) {
  std::string out;
  for (const TFinalFourPlace& p : outcome.places) {
    char line[160];
    std::snprintf(line, sizeof line, "  %3d  %-42s %-12s %5d", p.place, p.name.c_str(),
                  p.file.c_str(), p.total);
    out += line;
    // The payout is rounded to whole cents only here, for display.
    if (report.paid) out += "  " + format_money(pool.rules(), std::llround(p.payout_cents));
    out += "\n";
  }
  return out;
}

std::string format_final_four(const TPool& pool, const TFinalFourReport& report) {
  // A report with an error has only that text to print.
  if (!report.ok()) return report.error + "\n";
  char text[kMessageSize];
  std::snprintf(text, sizeof text, kFinalFourHeading, report.open,
                report.open == 1 ? "game" : "games", static_cast<int>(report.outcomes.size()));
  std::string out = std::string(text) + "\n";
  for (const TFinalFourOutcome& o : report.outcomes) {
    // An outcome line too long for text is cut by snprintf, not written past its end.
    std::snprintf(text, sizeof text, kFinalFourOutcome, final_four_outcome_line(pool, o).c_str());
    out += "\n" + std::string(text) + "\n" + format_final_four_places(pool, report, o);
  }
  return out;
}
