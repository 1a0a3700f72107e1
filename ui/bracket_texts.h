// Texts the bracket window draws and the captions of its names dialogs.
#pragma once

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

// The round each column of the bracket holds, from the first round's 64 teams
// to the two teams of the final, and the label over the champion.
inline constexpr const char* kRoundHeadings[6] = {"Round of 64",   "Round of 32", "Round of 16",
                                                  "Quarterfinals", "Semifinals",  "Championship"};
inline constexpr char kChampionLabel[] = "Champion";
inline constexpr char kChampionOutLabel[] = "Champion (out)";
