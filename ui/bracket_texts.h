// Texts the bracket window draws and the captions of its names dialogs.
#pragma once

#include "core/round_names.h"

inline constexpr char kHeaderNameFormat[] = "Contestant's Name: %s %s";
inline constexpr char kHeaderFileFormat[] = "File Name: %s";

inline constexpr char kCaptionContestantName[] = "Contestant Name";
inline constexpr char kPromptFirstName[] = "Enter the new first name";
inline constexpr char kPromptLastName[] = "Enter the new last name";
// Asked after the names when the pool's tie-breaker is the final's total.
inline constexpr char kCaptionTieBreak[] = "Tie-Breaker";
inline constexpr char kPromptTieBreakGuess[] =
    "Enter the guess of the final's total points (empty for none)";
inline constexpr char kPromptTieBreakTotal[] =
    "Enter the final's total points (empty while the final is not played)";
inline constexpr char kMsgTieBreakBad[] =
    "\"%s\" is no total from 0 to 9999; the tie-breaker stays as it was.";

// The line under a printed bracket: the pool folder and the date printed.
inline constexpr char kPrintedFooterFormat[] = "Pool folder: %s   Printed %s";

// The label over the champion (each column of the bracket is headed by its
// round's name, kRoundNames).
inline constexpr char kChampionLabel[] = "Champion";
inline constexpr char kChampionOutLabel[] = "Champion (out)";
