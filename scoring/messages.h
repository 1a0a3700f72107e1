// Texts and captions of the message boxes of a scoring run: the entry lists,
// the scoring of the entries, the possible outcomes and the run itself.
#pragma once

#include "core/messages.h"  // kCaptionFileError, kMessageSize

// Entry lists.
inline constexpr char kMsgNameListOpen[] = "Could not open the file name list file";
inline constexpr char kMsgEntryRename[] = "Could not rename the entry file >>%s<<";
inline constexpr char kMsgEntryLinkToNoFile[] =
    "The entry file >>%s<< is a link to a folder or a device, not a file, and was left out";
inline constexpr char kMsgEntryLinkToNothing[] =
    "The entry file >>%s<< is a link to nothing and was left out";
inline constexpr char kMsgEntrySameFile[] =
    "The entry file >>%s<< is the same file as >>%s<< and was left out";

// Scoring the entries of a list.
inline constexpr char kMsgValidListOpen[] = "Could not open the list of valid Quorvane files";
inline constexpr char kMsgTooManyEntries[] =
    "Too many files found (> 1000) in the default directory";

// Possible outcomes.
inline constexpr char kMsgOutcomeOpen[] = "Could not open the possible outcome output file";
inline constexpr char kMsgOutcomeTempOpen[] =
    "Could not open the possible outcome temporary results file";
inline constexpr char kMsgAllOutcomesFound[] = "All Possible results found in %s";
inline constexpr char kCaptionResults[] = "Results";

// The scoring run.
inline constexpr char kMsgResultsOpen[] = "Could not open the results file";
inline constexpr char kMsgResultsOutputOpen[] = "Could not open the result's output file";
