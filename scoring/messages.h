// Texts and captions of the message boxes of a scoring run: the entry lists,
// the scoring of the entries, the possible outcomes and the run itself.
#pragma once

#include "core/messages.h"  // kCaptionFileError, kMessageSize

// Entry lists.
inline constexpr char kMsgNameListOpen[] = "Could not open the file name list file";
// The argument is the entry file's name; the >> and << around it show where it begins and ends, so
// a blank at either end stays visible.
inline constexpr char kMsgEntryRename[] = "Could not rename the entry file >>%s<<";
inline constexpr char kMsgEntryLinkToNoFile[] =
    "The entry file >>%s<< is a link to a folder or a device, not a file, and was left out";
inline constexpr char kMsgEntryLinkToNothing[] =
    "The entry file >>%s<< is a link to nothing and was left out";
// The file left out comes first and the one it duplicates second; both are strings, so swapped
// arguments would still compile and name the wrong file as left out.
inline constexpr char kMsgEntrySameFile[] =
    "The entry file >>%s<< is the same file as >>%s<< and was left out";

// Scoring the entries of a list.
inline constexpr char kMsgValidListOpen[] = "Could not open the list of valid Quorvane files";
// The limit of 1000 is part of the text and does not follow a constant, so a change of the limit
// has to be made here and in the next message too.
inline constexpr char kMsgListTooLong[] =
    "The list of Quorvane files >>%s<< is longer than a list of 1000 entries can be; nothing was "
    "scored";
inline constexpr char kMsgTooManyEntries[] =
    "Too many files found (> 1000) in the default directory";

// 32767 is the largest signed 16-bit value. The argument is a text describing the rules, not a
// number.
inline constexpr char kMsgRulesTooLarge[] =
    "The pool's rules (%s) give more points than the standings file SCORE.TXT holds (32767 in "
    "all); nothing was scored. The Standings panel shows the standings under them.";

// The total goes in through %s, so it must be turned into text first. TPool::standings likewise
// plays nothing out once the final's total ranks the ties.
inline constexpr char kMsgChancesTieBreak[] =
    "Who can still win ranks tied totals as tied, not yet by the tie-breaker, and the result key "
    "holds the final's total (%s); nothing was played out. The standings rank them.";
// Arguments in order: the largest total played out, the rules as text, the largest total those
// rules allow.
inline constexpr char kMsgChancesLargeTotals[] =
    "Who can still win is played out for totals up to %d only; the pool's rules (%s) allow "
    "totals up to %d; nothing was played out.";

// Possible outcomes.
inline constexpr char kMsgOutcomeOpen[] = "Could not open the possible outcome output file";
inline constexpr char kMsgOutcomeTempOpen[] =
    "Could not open the possible outcome temporary results file";
// compute_outcomes passes the bare name of the report file, and only for a run that writes into
// the pool folder.
inline constexpr char kMsgAllOutcomesFound[] = "All Possible results found in %s";
inline constexpr char kCaptionResults[] = "Results";

// The scoring run.
inline constexpr char kMsgResultsOpen[] = "Could not open the results file";
inline constexpr char kMsgResultsOutputOpen[] = "Could not open the result's output file";

// The parts of a chances run worked out in shards (quorvane-batch chances
// --merge).
inline constexpr char kMsgPartDamaged[] =
    "%s is not a chances part, or it is damaged or cut short (line %d)";
// The part's own format comes before the one this program reads; both are plain ints, so the
// compiler cannot catch a swap.
inline constexpr char kMsgPartFormat[] =
    "%s is a chances part of format %d; this program reads format %d: run the shards again with "
    "this program";
inline constexpr char kMsgPartOtherPool[] =
    "%s is a part of another pool: its teams, key, entries or points are not this pool's";
// Two parts are compared with each other here, while the messages before and after this one
// compare one part with the pool.
inline constexpr char kMsgPartOtherRun[] =
    "%s and %s are parts of different runs (exact or sampled, places, rooting guide, samples or "
    "seed)";
inline constexpr char kMsgPartOtherPayouts[] =
    "%s is a part of a run under another fee, other payouts or another final's total than this "
    "pool's: run the shards again";
// Six arguments, file, shard and count for each part in turn: a, 1, 4, b, 2, 8 reads "a is shard 1
// of 4 but b is shard 2 of 8".
inline constexpr char kMsgPartMixedShards[] =
    "%s is shard %d of %d but %s is shard %d of %d: give the parts of one run";
// Both file names come first, then the shard and count they share.
inline constexpr char kMsgPartTwice[] = "%s and %s are both shard %d of %d";
// The shard count is passed twice: with shard 3 absent from a run of four the arguments are 3, 4,
// 3, 4.
inline constexpr char kMsgPartMissing[] = "shard %d of %d is missing (%d of %d given)";

// The standings pages.
inline constexpr char kCaptionPublish[] = "Export Standings Page";
inline constexpr char kMsgPublishPoolFolder[] =
    "The folder >>%s<< is the pool folder; the standings pages go into a folder of their own";
inline constexpr char kMsgPublishNotFolder[] =
    ">>%s<< is a file, not a folder; choose a folder for the standings pages";
inline constexpr char kMsgPublishMakeFolder[] = "Could not make the folder >>%s<<";
inline constexpr char kMsgPublishWrite[] = "Could not write the page >>%s<< whole";
inline constexpr char kMsgPublishDone[] = "%d standings pages written into %s (open %s)";

// The final-four report.
inline constexpr char kMsgFinalFourTooManyOpen[] =
    "The final-four report plays out the last games when three or fewer are open; %d are open.";
inline constexpr char kMsgFinalFourNoneOpen[] =
    "Every game is decided: the standings are final.";
// The %s takes the word for the games, which depends on the count. Each open game doubles the
// outcomes, so three open games give 8, and even one gives 2, which keeps "outcomes" plural.
inline constexpr char kFinalFourHeading[] = "%d %s open, %d outcomes:";
inline constexpr char kFinalFourOutcome[] = "If %s:";
// The winner comes first, then the loser.
inline constexpr char kFinalFourOver[] = "%s over %s";
