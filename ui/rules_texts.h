// Texts of Pool/Rules...: the dialog of the pool's rules.
#pragma once

// Captions the dialog as well as the message boxes that report a settings file which cannot be
// read whole.
inline constexpr char kCaptionRules[] = "Rules";
inline constexpr char kRulesIntro[] =
    "How the pool's entries are scored and paid, kept in the pool's POOL.QVS. The pool's name "
    "and region names stay as Pool/Teams keeps them.";
// The & marks a label's access key, so the six labels take six different letters: P, B, T, f, y
// and C. plain_label drops it, with the closing colon, for messages.
inline constexpr char kRulesPointsLabel[] = "&Points, rounds 1 to 6:";
inline constexpr char kRulesPointsHint[] = "six whole numbers, each 0 to 1000: 1,2,4,8,16,32";
inline constexpr char kRulesBonusLabel[] = "&Bonus:";
inline constexpr char kRulesBonusHint[] =
    "seed: the winner's seed added; seed-diff: the seeds' difference for an upset whose loser "
    "the entry had there too; relaxed-seed-diff: the same whoever the entry had; seed-times: "
    "times the winner's seed; upset-times: times the seeds' ratio for an upset";
inline constexpr char kRulesTieBreakerLabel[] = "&Tie-breaker:";
inline constexpr char kRulesTieBreakerHint[] =
    "final-total: tied totals ranked by the guess of the final's total points";
inline constexpr char kRulesFeeLabel[] = "Entry &fee:";
// The fee is kept in cents, so 7.50 is held as 750.
inline constexpr char kRulesFeeHint[] = "per entry, cents allowed: 7.50 (0: no fee)";
inline constexpr char kRulesPayoutsLabel[] = "Pa&youts, percent by place:";
inline constexpr char kRulesPayoutsHint[] = "places 1, 2, 3 ..., adding up to 100: 50,30,20";
inline constexpr char kRulesCurrencyLabel[] = "&Currency:";
inline constexpr char kRulesCurrencyHint[] = "$";
// A field's value refused: its label (without "&" and ":") and why.
inline constexpr char kMsgRulesField[] = "%s: %s";
// The %s takes the settings reader's error. It is shown before the dialog opens, because OK then
// writes every rule from the fields, also those whose lines could not be read.
inline constexpr char kMsgRulesFileBad[] =
    "%s\n\nThe dialog shows the rules that can be read; OK writes every rule's line again.";
