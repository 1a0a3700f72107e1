// Texts of Scoring/Key History.
#pragma once

inline constexpr char kCaptionKeyHistory[] = "Key History";
inline constexpr char kMsgNoKeyHistory[] =
    "No earlier result key is kept yet. Each Save Key keeps the key it replaces in the pool's "
    "folder KEYHIST, where this list finds it.";
inline constexpr char kHistoryHeading[] =
    "The result key in use, and each key a save replaced, newest first. Choose one and Restore "
    "to make it the key again; the key in use is kept in the history first.";
// The four column headings, in the order in which CmScoreHistory fills the cells of a row.
inline constexpr char kHistoryNumber[] = "No.";
inline constexpr char kHistoryKept[] = "Kept at";
inline constexpr char kHistoryDecided[] = "Games decided";
inline constexpr char kHistoryChanged[] = "What the next save changed";
// Both sort after every time ("2027-03-21 18:45:02"), so they stay on top.
inline constexpr char kHistoryInUse[] = "in use (RESULT.QVR)";
inline constexpr char kHistoryNoKey[] = "none in use (RESULT.QVR)";
// Details of the top row; they stay empty when no key is in use.
inline constexpr char kHistoryInUseDetails[] = "The key the scoring reads now.";
// Stands in the games-decided column of a copy that could not be read, whose last column is then
// blank.
inline constexpr char kHistoryUnreadable[] = "unreadable";
inline constexpr char kHistoryDetailsHint[] = "Choose a key to see game by game what changed.";
inline constexpr char kHistoryRestore[] = "&Restore";
inline constexpr char kHistoryUndecided[] = "not decided";
// Joins the two results of a game, so the spaces belong to it.
inline constexpr char kHistoryThen[] = ", then ";
inline constexpr char kHistoryFinal[] = "Final";
// Both numbers are passed already counted from 1.
inline constexpr char kHistoryGame[] = "Round %d, game %d";
// Stands in place of the list when no game differs.
inline constexpr char kHistoryNoChange[] = "The next key has the same results.";
// Takes the copy's number as an int, then its time as a string; kMsgKeyRestored takes the same two
// in that order.
inline constexpr char kMsgRestoreKey[] =
    "Make key %d, kept at %s, the result key again? The key in use is kept in the history "
    "first.";
inline constexpr char kMsgKeyRestored[] = "Key %d, kept at %s, is the result key again.";
