/*
 * Turns a pool's rules into points, upper bounds, setting values and readable lines. pick_points
 * is the one place that scores a game; the largest-points functions and the preview go through it,
 * so a changed bonus reaches them too. Bonus names are written and parsed from one table, so a
 * written name reads back. Money and percents stay whole hundredths throughout, without floating
 * point.
 */
#include "core/pool_rules.h"

#include <algorithm>
#include <cstdio>

#include "core/messages.h"

namespace {

struct TNamed {
  TBonus bonus;
  const char* name;
};
// bonus_name and parse_bonus both read this table: a bonus left out of it would be written as
// "none" and its name refused when read.
constexpr TNamed kBonusNames[] = {
    {TBonus::None, "none"},
    {TBonus::Seed, "seed"},
    {TBonus::SeedDiff, "seed-diff"},
    {TBonus::RelaxedSeedDiff, "relaxed-seed-diff"},
    {TBonus::SeedTimes, "seed-times"},
    {TBonus::UpsetTimes, "upset-times"},
};

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

std::vector<std::string> payout_parts(const TPoolRules& rules) {
  std::vector<std::string> parts;
  for (const int p : rules.payouts) parts.push_back(format_hundredths(p));
  return parts;
}

}  // namespace

bool default_scoring(const TPoolRules& rules) {
  // A fresh value supplies the defaults, so they are stated in the struct alone; fee and payouts
  // do not count here.
  const TPoolRules d;
  return rules.points == d.points && rules.bonus == d.bonus;
}

bool default_rules(const TPoolRules& rules) {
  return rules == TPoolRules{};
}

int pick_points(const TPoolRules& rules, int r, int winner_seed, int loser_seed,
                bool loser_picked) {
  const int p = rules.points[static_cast<std::size_t>(r)];
  // The higher seed number is the weaker team; equal seeds are no upset.
  const bool upset = winner_seed > loser_seed;
  switch (rules.bonus) {
    case TBonus::None:
      return p;
    case TBonus::Seed:
      return p + winner_seed;
    case TBonus::SeedDiff:
      return upset && loser_picked ? p + winner_seed - loser_seed : p;
    case TBonus::RelaxedSeedDiff:
      // With 1 point and seed 12 over seed 5 this gives 1 + 12 - 5 = 8.
      return upset ? p + winner_seed - loser_seed : p;
    case TBonus::SeedTimes:
      return p * winner_seed;
    case TBonus::UpsetTimes:
      // Adding loser_seed - 1 first makes the whole division round up: 1 point and 12 over 5 give
      // (12 + 4) / 5 = 3. The loser's seed must not be 0.
      return upset ? (p * winner_seed + loser_seed - 1) / loser_seed : p;
  }
  return p;
}

bool bonus_asks_loser(TBonus bonus) {
  return bonus == TBonus::SeedDiff || bonus == TBonus::RelaxedSeedDiff ||
         bonus == TBonus::UpsetTimes;
}

int largest_game_points(const TPoolRules& rules, int r) {
  int most = 0;
  // Every pair of seeds is tried with the loser picked, as SeedDiff pays its bonus only then.
  for (int w = 1; w <= 16; ++w)
    for (int l = 1; l <= 16; ++l) most = std::max(most, pick_points(rules, r, w, l, true));
  return most;
}

int largest_game_points(const TPoolRules& rules) {
  int most = 0;
  for (int r = 0; r < kRounds; ++r) most = std::max(most, largest_game_points(rules, r));
  return most;
}

int largest_total(const TPoolRules& rules) {
  int total = 0;
  // With the default points each of the six rounds adds 32, such as 8 games of 4 points, for a
  // total of 192.
  for (int r = 0; r < kRounds; ++r) total += games_in_round(r) * largest_game_points(rules, r);
  return total;
}

const char* bonus_name(TBonus bonus) {
  for (const TNamed& n : kBonusNames)
    if (n.bonus == bonus) return n.name;
  return "none";
}

const char* tie_breaker_name(TTieBreaker tie_breaker) {
  return tie_breaker == TTieBreaker::FinalTotal ? "final-total" : "none";
}

bool parse_bonus(std::string_view text, TBonus& out) {
  for (const TNamed& n : kBonusNames)
    if (text == n.name) {
      out = n.bonus;
      return true;
    }
  return false;
}

bool parse_tie_breaker(std::string_view text, TTieBreaker& out) {
  if (text == "none")
    out = TTieBreaker::None;
  else if (text == "final-total")
    out = TTieBreaker::FinalTotal;
  else
    return false;
  return true;
}

bool parse_hundredths(std::string_view text, std::int64_t max, std::int64_t& out) {
  std::int64_t whole = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    whole = whole * 10 + (text[i] - '0');
    // Stopping here keeps a long run of digits from overflowing. It compares whole units with
    // hundredths, so the check on value below still decides.
    if (whole > max) return false;
  }
  if (i == 0) return false;
  std::int64_t cents = 0;
  if (i < text.size()) {
    if (text[i] != '.') return false;
    const std::string_view decimals = text.substr(i + 1);
    if (decimals.empty() || decimals.size() > 2) return false;
    for (const char c : decimals) {
      if (c < '0' || c > '9') return false;
      cents = cents * 10 + (c - '0');
    }
    // One decimal means tenths: "7.5" gives 750, while "7.05" gives 705.
    if (decimals.size() == 1) cents *= 10;
  }
  const std::int64_t value = whole * 100 + cents;
  if (value > max) return false;
  out = value;
  return true;
}

std::string format_hundredths(std::int64_t value) {
  char text[32];
  if (value % 100 == 0)
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value / 100));
  else
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(value / 100),
                  static_cast<long long>(value % 100));
  return text;
}

std::string format_money(const TPoolRules& rules, std::int64_t cents) {
  char text[32];
  // Keeps both decimals even for whole amounts, where format_hundredths drops them: 1000 gives
  // 10.00.
  std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
  return rules.currency + text;
}

std::string points_value(const TPoolRules& rules) {
  std::vector<std::string> parts;
  for (const int p : rules.points) parts.push_back(std::to_string(p));
  return joined(parts, ",");
}

std::string payouts_value(const TPoolRules& rules) {
  return joined(payout_parts(rules), ",");
}

std::string describe_rules(const TPoolRules& rules) {
  std::vector<std::string> parts;
  std::vector<std::string> points;
  for (const int p : rules.points) points.push_back(std::to_string(p));
  parts.push_back(kRulesPoints + joined(points, "-"));
  if (rules.bonus != TBonus::None)
    parts.push_back(kRulesBonus + std::string(bonus_name(rules.bonus)));
  if (rules.tie_breaker != TTieBreaker::None)
    parts.push_back(kRulesTieBreaker + std::string(tie_breaker_name(rules.tie_breaker)));
  if (rules.fee_cents > 0) {
    parts.push_back(kRulesFee + format_money(rules, rules.fee_cents));
    parts.push_back(kRulesPayouts + joined(payout_parts(rules), "/"));
  }
  return kRulesLine + joined(parts, ", ");
}

std::string rules_preview(const TPoolRules& rules) {
  char text[128];
  std::snprintf(text, sizeof text, kRulesPreview, pick_points(rules, 0, 12, 5, true));
  return text;
}
