// Texts of the standings panel beside the bracket.
#pragma once

inline constexpr char kPanelTitle[] = "Standings";
inline constexpr char kColumnPlace[] = "Pl";
inline constexpr char kColumnName[] = "Name";
inline constexpr char kColumnEntry[] = "Entry";
inline constexpr char kColumnTotal[] = "Total";
inline constexpr char kColumnRemaining[] = "Rmng";
inline constexpr char kColumnCanWin[] = "Can win";
inline constexpr char kColumnEmpty[] = "Empty";
inline constexpr char kColumnMe[] = "ME";

inline constexpr char kMarkMe[] = "ME";

inline constexpr char kCanWinYes[] = "Yes";
inline constexpr char kCanWinNo[] = "No";
inline constexpr char kNoName[] = "(no name)";

inline constexpr char kNoteScored[] = "Entries: %d, scored against RESULT.QVR.";
inline constexpr char kNoteNoKey[] = "Entries: %d. No RESULT.QVR yet: every game counts as open.";
inline constexpr char kNoteBadKey[] = "Entries: %d. RESULT.QVR could not be read: %s";
inline constexpr char kNoteUnreadable[] = "Could not read: %s.";
inline constexpr char kNoteCanWinLater[] =
    "Can win is left blank where the outcomes sampled do not settle it.";
inline constexpr char kNoteCanWinUnplayed[] =
    "Before the first game, Can win is left blank for an incomplete bracket it cannot tell yet.";
inline constexpr char kNoteCanWinRules[] =
    "Can win is not played out under points other than 1-2-4-8-16-32 yet.";
inline constexpr char kNotePot[] = "Pot: %s.";

// Beside the rows as they were, while the figures are worked out anew.
inline constexpr char kStatusUpdating[] = "Updating...";
