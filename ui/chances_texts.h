// Texts of Scoring/Chances: its progress dialog, the table's headings and
// the titles' tips, the details of an entry and the printed table.
#pragma once

inline constexpr char kCaptionChances[] = "Chances";
inline constexpr char kProgressLabel[] = "Playing out the open games...";
inline constexpr char kPrintTitle[] = "Chances of finishing first";
inline constexpr char kRootingHeading[] =
    "What tonight's games mean (its chance of finishing first, alone or tied: now -> if the game "
    "goes that way)";
inline constexpr char kEstimated[] = ", estimated";
// Why best and worst places are blank, said where they are.
inline constexpr char kPlacesSampled[] =
    "Best and worst places are blank: they are not worked out from sampled outcomes.";
inline constexpr char kPlacesNotFound[] =
    "Best and worst places are blank: at %d open games the search for them was not run.";
// What each column holds, over its title.
inline constexpr char kTipTotal[] = "Points now";
inline constexpr char kTipMax[] = "Points now and of every open game whose picked team is alive";
inline constexpr char kTipBest[] = "Best place over the outcomes";
inline constexpr char kTipWorst[] = "Worst place over the outcomes";
inline constexpr char kTipFirst[] =
    "Chance of finishing first, alone or tied, in percent of the outcomes (every open game a "
    "coin flip); the table is ranked by it";
inline constexpr char kTipAlone[] = "Chance of finishing first alone, in percent of the outcomes";
inline constexpr char kTipSeededFirst[] =
    "Chance of finishing first, alone or tied, by the seeds' odds (seed a beats seed b with "
    "probability b / (a + b))";
inline constexpr char kTipSeededAlone[] = "Chance of finishing first alone, by the seeds' odds";
inline constexpr char kTipExpected[] = "Mean payout over the outcomes, every open game a coin flip";
inline constexpr char kTipSeededExpected[] = "Mean payout by the seeds' odds";
inline constexpr char kTipWonAlone[] = "Outcomes in which it finishes first alone";
inline constexpr char kTipTied[] = "Outcomes in which it ties for first";
inline constexpr char kPlaceNotFound[] = "Its best and worst places were not found.";
inline constexpr char kFiguresNote[] =
    "First %: the chance of finishing first, alone or tied; Alone %: alone; of all outcomes, "
    "every open game a coin flip, and Seeded: by the seeds' odds.";
