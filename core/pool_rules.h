// The rules of a pool as a plain value: the points of each round, a bonus
// for a right pick, how tied totals are ranked, the entry fee and how the pot
// is paid out. The defaults are the program's own scoring: 1, 2, 4, 8, 16 and
// 32 points a round, no bonus, no tie-breaker, no fee.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bracket.h"

// What a right pick earns besides its round's points P (W the winner of the
// game, L its loser):
//   Seed             P + seed(W)
//   SeedDiff         P + seed(W) - seed(L) for an upset whose loser the
//                    entry had in that game too, else P
//   RelaxedSeedDiff  P + seed(W) - seed(L) for an upset, else P
//   SeedTimes        P x seed(W)
//   UpsetTimes       P x seed(W) / seed(L) rounded up for an upset, else P
enum class TBonus { None, Seed, SeedDiff, RelaxedSeedDiff, SeedTimes, UpsetTimes };
enum class TTieBreaker { None, FinalTotal };

constexpr int kMaxRoundPoints = 1000;
constexpr int kMaxPayoutPlaces = 100;
constexpr std::int64_t kMaxFeeCents = 100000000;  // 1,000,000.00 an entry
constexpr int kCurrencySize = 16;                 // bytes of a currency sign, at most

struct TPoolRules {
  std::array<int, kRounds> points = {1, 2, 4, 8, 16, 32};
  TBonus bonus = TBonus::None;
  TTieBreaker tie_breaker = TTieBreaker::None;
  std::int64_t fee_cents = 0;
  // Hundredths of a percent of the pot for places 1, 2, 3 ...; they add up
  // to 10000.
  std::vector<int> payouts = {10000};
  std::string currency = "$";
  bool operator==(const TPoolRules&) const = default;
};

// The points and bonus are the default ones: every score is the default's.
bool default_scoring(const TPoolRules& rules);
// Every rule is the default one.
bool default_rules(const TPoolRules& rules);

// The points of a right pick of round r (0..5) won by a team of seed
// winner_seed over one of seed loser_seed; loser_picked: the entry had the
// loser in that game too (only SeedDiff asks).
int pick_points(const TPoolRules& rules, int r, int winner_seed, int loser_seed, bool loser_picked);
// Whether bonus asks for the loser (seed-diff, relaxed-seed-diff, upset-times).
bool bonus_asks_loser(TBonus bonus);
// The most one game of round r can earn under rules, and the most a whole
// bracket can; every table sized by points is sized from these.
int largest_game_points(const TPoolRules& rules, int r);
int largest_game_points(const TPoolRules& rules);
int largest_total(const TPoolRules& rules);

// The names of the settings file: "none", "seed", "seed-diff",
// "relaxed-seed-diff", "seed-times", "upset-times"; "none", "final-total".
const char* bonus_name(TBonus bonus);
const char* tie_breaker_name(TTieBreaker tie_breaker);
bool parse_bonus(std::string_view text, TBonus& out);
bool parse_tie_breaker(std::string_view text, TTieBreaker& out);

// A sum of money or a percent as written in the settings file: whole units
// and at most two decimals ("10", "7.50", "33.3"), in hundredths; false when
// text is not one or is above max (in hundredths).
bool parse_hundredths(std::string_view text, std::int64_t max, std::int64_t& out);
// Hundredths written the shortest way that reads back the same: "10",
// "7.50", "33.30" (two decimals whenever there are any).
std::string format_hundredths(std::int64_t value);
// A sum of money with the pool's currency: "$10.00".
std::string format_money(const TPoolRules& rules, std::int64_t cents);

// The values of the settings file's keys for rules.
std::string points_value(const TPoolRules& rules);   // "1,2,4,8,16,32"
std::string payouts_value(const TPoolRules& rules);  // "50,30,20"

// What the rules make of one game, for a dialog to show as they are
// chosen: "a correct 12-over-5 upset in round 1 scores 8".
std::string rules_preview(const TPoolRules& rules);

// One line naming the rules, for the printed standings: "Rules: points
// 1-2-4-8-16-32, bonus seed, tie-breaker final-total, fee $10.00, payouts
// 50/30/20".
std::string describe_rules(const TPoolRules& rules);
