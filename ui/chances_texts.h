// Texts of Scoring/Chances: its progress dialog, the table's headings and
// the titles' tips, the details of an entry and the printed table.
#pragma once

inline constexpr char kCaptionChances[] = "Chances";
inline constexpr char kChancesProgressLabel[] = "Playing out the open games...";
inline constexpr char kChancesPrintTitle[] = "Chances of finishing first";
inline constexpr char kChancesRootingHeading[] =
    "What tonight's games mean (its chance of finishing first, alone or tied: now -> if the game "
    "goes that way)";
inline constexpr char kChancesEstimated[] = ", estimated";
// Over the table: how the chances were found (open games, outcomes, margin).
inline constexpr char kChancesExactHeading[] = "%d open games: all %llu outcomes played out.";
inline constexpr char kChancesSampledHeading[] =
    "%d open games: estimated from %llu sampled outcomes (95%% margin %.2f points).";
// Why best and worst places are blank, said where they are.
inline constexpr char kChancesPlacesSampled[] =
    "Best and worst places are blank: they are not worked out from sampled outcomes.";
inline constexpr char kChancesPlacesNotFound[] =
    "Best and worst places are blank: at %d open games the search for them was not run.";
// What each column holds, over its title.
inline constexpr char kChancesTipTotal[] = "Points now";
inline constexpr char kChancesTipMax[] =
    "Points now and of every open game whose picked team is alive";
inline constexpr char kChancesTipBest[] = "Best place over the outcomes";
inline constexpr char kChancesTipWorst[] = "Worst place over the outcomes";
inline constexpr char kChancesTipFirst[] =
    "Chance of finishing first, alone or tied, in percent of the outcomes (every open game a "
    "coin flip); the table is ranked by it";
inline constexpr char kChancesTipAlone[] =
    "Chance of finishing first alone, in percent of the outcomes";
inline constexpr char kChancesTipSeededFirst[] =
    "Chance of finishing first, alone or tied, by the seeds' odds (seed a beats seed b with "
    "probability b / (a + b))";
inline constexpr char kChancesTipSeededAlone[] =
    "Chance of finishing first alone, by the seeds' odds";
inline constexpr char kChancesTipExpected[] =
    "Mean payout over the outcomes, every open game a coin flip";
inline constexpr char kChancesTipSeededExpected[] = "Mean payout by the seeds' odds";
inline constexpr char kChancesTipWonAlone[] = "Outcomes in which it finishes first alone";
inline constexpr char kChancesTipTied[] = "Outcomes in which it ties for first";
inline constexpr char kChancesPlaceNotFound[] = "Its best and worst places were not found.";
inline constexpr char kChancesFiguresNote[] =
    "First %: the chance of finishing first, alone or tied; Alone %: alone; of all outcomes, "
    "every open game a coin flip, and Seeded: by the seeds' odds.";
