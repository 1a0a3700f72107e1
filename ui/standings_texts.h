// Texts of the standings panel beside the bracket.
#pragma once

inline constexpr char kPanelTitle[] = "Standings";
inline constexpr char kColumnPlace[] = "Pl";
inline constexpr char kColumnName[] = "Name";
inline constexpr char kColumnEntry[] = "Entry";
inline constexpr char kColumnTotal[] = "Total";
inline constexpr char kColumnRemaining[] = "Rmng";
inline constexpr char kColumnCanWin[] = "Can win";
inline constexpr char kColumnFirst[] = "1st %";
inline constexpr char kColumnSeeded[] = "Seeded";
inline constexpr char kColumnBest[] = "Best";
inline constexpr char kColumnWorst[] = "Worst";
inline constexpr char kColumnPayout[] = "Payout";
inline constexpr char kColumnExpected[] = "Exp.";
inline constexpr char kColumnEmpty[] = "Empty";
inline constexpr char kColumnMe[] = "ME";

inline constexpr char kMarkMe[] = "ME";

// Over the titles of the chance columns.
inline constexpr char kTipFirst[] =
    "Chance of finishing first, alone or tied, each open game a coin flip (Scoring/Chances: "
    "Chance % plus Tie %); ~ marks an estimate from sampled outcomes";
inline constexpr char kTipSeeded[] =
    "Chance of finishing first, alone or tied, by the seeds' odds (Scoring/Chances: Seeded % "
    "plus Seeded tie %); ~ marks an estimate";
inline constexpr char kTipBest[] = "Best place over the outcomes of the open games";
inline constexpr char kTipWorst[] = "Worst place over the outcomes of the open games";
inline constexpr char kTipPayout[] = "What it takes of the pot at the totals now";
inline constexpr char kTipExpected[] =
    "Expected winnings: the mean payout over the outcomes, each open game a coin flip";
// Over a chance: the two figures of Scoring/Chances it adds up.
inline constexpr char kTipChanceParts[] = "Alone %.3f%%, tied %.3f%%";
inline constexpr char kTipSeededExpected[] = "By the seeds' odds: %s";
// Over "No" in Can win: why not.
inline constexpr char kTipAhead[] = "%s is ahead in every outcome";
inline constexpr char kTipBelowLeader[] = "Most it can reach: %d; the leader has %d now";
inline constexpr char kTipAheadInEach[] =
    "In every outcome another entry is ahead, though no one entry in all";

inline constexpr char kCanWinYes[] = "Yes";
inline constexpr char kCanWinNo[] = "No";
inline constexpr char kNoName[] = "(no name)";

inline constexpr char kNoteScored[] = "Entries: %d, scored against RESULT.QVR.";
inline constexpr char kNoteScoredWhatIf[] =
    "Entries: %d, scored against the what-if results (not saved).";
inline constexpr char kNoteNoKey[] = "Entries: %d. No RESULT.QVR yet: every game counts as open.";
inline constexpr char kNoteBadKey[] = "Entries: %d. RESULT.QVR could not be read: %s";
inline constexpr char kNoteUnreadable[] = "Could not read: %s.";
inline constexpr char kNoteCanWinLater[] =
    "Can win is left blank where the outcomes sampled do not settle it.";
inline constexpr char kNoteCanWinUnplayed[] =
    "Before the first game, Can win is left blank for an incomplete bracket it cannot tell yet.";
inline constexpr char kNoteCanWinRules[] =
    "Can win is not played out for totals above 16000 yet.";
inline constexpr char kNoteCanWinTieBreak[] =
    "Can win is left blank while games are open: the tie-breaker ranks tied totals by the final's "
    "total, which the play-out does not yet.";
inline constexpr char kNotePot[] = "Pot: %s.";
inline constexpr char kNoteChancesSampled[] =
    "Chances (~) estimated from %llu sampled outcomes of %d open games (95%% margin %.1f points); "
    "best and worst places only when every outcome is played out.";

// Beside the rows as they were, while the figures are worked out anew.
inline constexpr char kStatusUpdating[] = "Updating...";
// While the open games are played out, after the standings are shown.
inline constexpr char kStatusChances[] = "Working out the chances...";
inline constexpr char kStatusEveryOutcome[] = "Playing out every outcome for Can win...";

// The bracket's header line of figures: an entry's, and the key's state.
inline constexpr char kHeaderFigures[] = "Total %d, remaining %d, place %d of %d, first %s";
inline constexpr char kHeaderFiguresNoChance[] = "Total %d, remaining %d, place %d of %d";
inline constexpr char kHeaderKeyState[] = "Result key: after %d of 63 games";

// The printed standings of Scoring/Print Score: the title line (the pool's
// name, when it has one, and the key's state), and the legend of the marker.
inline constexpr char kPrintedStandingsTitle[] = "Standings after %d of %d games";
inline constexpr char kPrintedPoolStandingsTitle[] = "%s: standings after %d of %d games";
inline constexpr char kPrintedStandingsDate[] = "printed %s";
inline constexpr char kPrintedMeLegend[] =
    "ME marks a contestant who can no longer win: the total plus the remaining points (Rmng) is "
    "less than the best total, or the contestant wins in none of the possible outcomes played "
    "out.";
