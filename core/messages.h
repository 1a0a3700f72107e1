// Texts and captions of the message boxes of the pool's files.
#pragma once

// Captions.
inline constexpr char kCaptionFileError[] = "File Error";
inline constexpr char kCaptionFileLoaded[] = "File Loaded OK";
inline constexpr char kCaptionFileSaved[] = "File Saved OK";
inline constexpr char kCaptionSaveMethod[] = "Save Method";
// One of the three captions is_error_caption looks for; a new caption for a failure counts as one
// only when it is added to that list.
inline constexpr char kCaptionFileSaveError[] = "File Save Error";
inline constexpr char kCaptionDataError[] = "Data Error";
inline constexpr char kCaptionResultKey[] = "Result Key";
inline constexpr char kCaptionSetupWarning[] = "Setup File Warning";
inline constexpr char kCaptionSavedAsNewEntry[] = "Saved as a New Entry";

// Reading.
inline constexpr char kMsgUnexpectedEnd[] = "Unexpected end of file";
inline constexpr char kMsgSetupOpen[] = "Unable to open file %s";
inline constexpr char kMsgSetupShort[] = "Not enough teams in the setup file";
inline constexpr char kMsgSetupBlankLines[] =
    "Blank lines in the setup file: %s. Each is read as a team without a name; a team's "
    "line is its place in the bracket.";
// The count is an int, so make_message, which passes a string, cannot fill this text; the caller
// has to format it itself.
inline constexpr char kMsgSetupExtraLines[] =
    "Lines after the 64th in the setup file: %d, not read. A heading or a blank line above "
    "the teams moves every team down a line.";
// For a count known only as a lower limit. It takes one int, as the text above does, so the two
// can be swapped without changing the argument.
inline constexpr char kMsgSetupManyExtraLines[] =
    "Lines after the 64th in the setup file: %d or more, not read. A heading or a blank line "
    "above the teams moves every team down a line.";
inline constexpr char kMsgNoResultFile[] = "No result file found (%s)";
inline constexpr char kMsgInputOpen[] = "Could not open up the input file >>%s<<";
inline constexpr char kMsgFormatError[] = "File format error found while reading %s";
inline constexpr char kMsgDataRead[] = "Data was read from file >>%s<<";

// Saving.
inline constexpr char kMsgSaveQuestion[] = "Do you want to save the data using the file name %s";
inline constexpr char kMsgOutputOpen[] = "Could not open the output file >>%s<<";
inline constexpr char kMsgOutputWrite[] = "Could not write the output file >>%s<<";
inline constexpr char kMsgKeySaved[] = "Game results were saved in file >>%s<<";
inline constexpr char kMsgDataSaved[] = "Data was saved in file >>%s<<";
inline constexpr char kMsgTooManyFiles[] = "Too many files used!";
inline constexpr char kMsgSavedAsNewEntry[] =
    "This bracket was opened from another folder, so it was saved as a new entry of this "
    "pool, not over a pool file of the same name: >>%s<<";
inline constexpr char kMsgPoolFileOutput[] =
    "%s is the name of one of the pool's files; choose another name.";
// Once for each folder whose files have to be written where they are.
inline constexpr char kCaptionWrittenInPlace[] = "Written in Place";
inline constexpr char kMsgWrittenInPlace[] =
    "No new file can be made in the folder %s, so its files are written over where they "
    "are. A write that fails puts back what the file held, but a program ended in the middle "
    "of one can leave the file cut short. Allow new files in the folder to keep every file "
    "whole.";

// File commands.
inline constexpr char kMsgNoContestantName[] =
    "Data file not saved-- define the contestant's name!";
inline constexpr char kMsgSaveAsKey[] = "Do you wish to save these picks as the result key?";

// What a save of the key changes, added to the Save Key question.
inline constexpr char kMsgKeyReplaces[] = "This replaces %s with %d";
inline constexpr char kMsgKeySame[] = "This keeps the %s of the saved key.";
inline constexpr char kMsgKeyNoneYet[] = "There is no result key yet; these picks decide %s.";
inline constexpr char kMsgKeyUnreadable[] =
    "The saved key cannot be read; it is kept in the key history before it is replaced.";
inline constexpr char kMsgKeyNotKept[] =
    "The result key could not be kept in the history (%s), so it was not replaced.";

// Team lists for a new pool (each names what is wrong, before anything is
// written).
inline constexpr char kCaptionTeams[] = "Teams";
// The 64 is part of the text; only the number of names found is filled in.
inline constexpr char kMsgTeamCount[] = "64 team names are needed; the list has %d.";
inline constexpr char kMsgTeamBlank[] = "Line %d has no team name.";
// The limit counts bytes, not letters. The two escapes are the UTF-8 bytes of one accented e, so a
// name of ten such letters is 20 bytes and too long.
inline constexpr char kMsgTeamTooLong[] =
    "The team name \"%s\" is longer than the 19 bytes a name may have (a letter such as "
    "\"\xC3\xA9\" "
    "takes 2).";
inline constexpr char kMsgTeamDuplicate[] = "The team name \"%s\" is in the list twice.";
// Two ints, the line first and then the character's code; a tab, for one, shows as code 9.
inline constexpr char kMsgTeamControl[] =
    "Line %d holds a control character (code %d), which no team name may have.";
inline constexpr char kMsgTeamNotUtf8[] =
    "Line %d is not UTF-8 text; save the list as UTF-8 (or as Unicode) and try again.";
inline constexpr char kMsgTeamSeed[] = "Line %d: \"%s\" needs a seed from 1 to 16 after the comma.";
// The seed comes first, then the number of teams. Four regions of 16 seeds make the 64 teams, so a
// seed given to five teams leaves another with fewer than four.
inline constexpr char kMsgTeamSeedCount[] =
    "Seed %d is given to %d teams; each seed from 1 to 16 goes to four teams, one a region.";

// The captions of the boxes that report a failure (the others confirm,
// inform or ask).
bool is_error_caption(const char* caption);

// Room for any of the texts above with a path of any length this platform
// allows; a longer text is cut, never overrun.
constexpr int kMessageSize = 4096 + 256;

// Region names of the teams dialog, kept in POOL.QVS as one comma-separated line.
inline constexpr char kMsgRegionComma[] =
    "The region name \"%s\" holds a comma, which separates the region names in POOL.QVS; "
    "choose a name without one.";
// parse_line cuts a line at its first "#", so the names "East #1, West" would be read back as
// "East" alone, and the regions after it would turn blank.
inline constexpr char kMsgRegionHash[] =
    "The region name \"%s\" holds a \"#\", which begins a comment in POOL.QVS; choose a name "
    "without one.";
// region_name_problem fills in the region number and then the code in a buffer of 160 bytes, so a
// much longer wording would be cut.
inline constexpr char kMsgRegionControl[] =
    "The name of region %d holds a control character (code %d), which no region name may have.";
inline constexpr char kMsgRegionsWrite[] =
    "The teams are saved, but the region names could not be written to %s.";

// The pool's rules in POOL.QVS: a line that cannot be taken is named by its
// number ("POOL.QVS line 3: unknown bonus "sead"").
inline constexpr char kMsgSettingsLine[] = "%s line %d: %s";
// Filled with the whole path, folder included, when the file exists but cannot be read whole.
inline constexpr char kMsgSettingsRead[] = "%s cannot be read.";
// This text and the ones down to the currency follow the colon of kMsgSettingsLine, so they begin
// in lower case and end without a full stop.
inline constexpr char kMsgSettingsNoKey[] = "\"%s\" is no \"key = value\" line";
// set_rule gives this for a key it has no branch for; keys match exactly, so "Fee" is unknown.
inline constexpr char kMsgSettingsUnknownKey[] = "unknown key \"%s\"";
inline constexpr char kMsgSettingsBonus[] = "unknown bonus \"%s\"";
inline constexpr char kMsgSettingsTieBreaker[] = "unknown tie-breaker \"%s\"";
// The six and the 1000 repeat kRounds and kMaxRoundPoints, which parse_points checks against;
// change them together.
inline constexpr char kMsgSettingsPoints[] =
    "points \"%s\" are not six whole numbers from 0 to 1000";
// The 1000000 is kMaxFeeCents in whole units: 100000000 hundredths divided by 100.
inline constexpr char kMsgSettingsFee[] =
    "fee \"%s\" is not an amount such as 10 or 7.50 (at most 1000000)";
// The sum has to be exact: "33.33,33.33,33.33" comes to 99.99 and is refused, while a last part of
// 33.34 makes it 100.
inline constexpr char kMsgSettingsPayouts[] =
    "payouts \"%s\" are not percents of the pot (such as 50,30,20) that add up to 100";
// 15 is kCurrencySize less one, because currency_ok refuses a value of 16 bytes or more.
inline constexpr char kMsgSettingsCurrency[] =
    "currency \"%s\" is not a sign of at most 15 bytes without control characters";
inline constexpr char kMsgSettingsWrite[] = "The rules could not be written to %s.";
// The line naming the rules in force.
inline constexpr char kRulesLine[] = "Rules: ";
// The labels end in a space because describe_rules puts the value straight after them.
inline constexpr char kRulesPoints[] = "points ";
inline constexpr char kRulesBonus[] = "bonus ";
inline constexpr char kRulesTieBreaker[] = "tie-breaker ";
// describe_rules leaves out both the fee and the payouts when the fee is zero.
inline constexpr char kRulesFee[] = "fee ";
inline constexpr char kRulesPayouts[] = "payouts ";
// The 12, the 5 and the round are fixed words here, so they must match the arguments rules_preview
// hands to pick_points.
inline constexpr char kRulesPreview[] = "a correct 12-over-5 upset in round 1 scores %d";

// Importing brackets from entries CSV files and entry forms: why a file or a
// bracket is refused.
inline constexpr char kMsgImportNoHeader[] =
    "%s: the first row must be the header last_name,first_name,tie_breaker,g1,...,g63";
// The cells found come first, the number wanted second. The header row above names 3 columns and
// 63 games, 66 cells in all.
inline constexpr char kMsgImportCells[] = "the row has %d cells, not %d";
inline constexpr char kMsgImportFormLine[] = "line %d of the form is not understood: \"%s\"";
inline constexpr char kMsgImportOtherPool[] =
    "a form from another pool (it was made for other teams)";
inline constexpr char kMsgImportNameNotText[] =
    "the %s name holds a control character or bytes that are no UTF-8 text";
// Two strings: which name it is, then the name itself. The limit is again in bytes, and one more
// than a team name may have.
inline constexpr char kMsgImportNameTooLong[] =
    "the %s name \"%s\" is longer than the 20 bytes an entry holds (a letter such as \"\xC3\xA9\" "
    "takes 2)";
inline constexpr char kMsgImportNoName[] = "no contestant's name";
inline constexpr char kMsgImportKeyName[] = "the first name is the result key's mark";
inline constexpr char kMsgImportTieBreaker[] = "the tie-breaker \"%s\" is not a whole number";
inline constexpr char kMsgImportUnknownTeam[] = "%s: \"%s\" is no team of this pool";
inline constexpr char kMsgImportCannotReach[] = "%s: %s cannot reach this game";
// Three strings in this order: the game, the team, and the earlier game that leads to it.
inline constexpr char kMsgImportNotAdvanced[] = "%s: %s is not picked to win %s, which leads to it";
inline constexpr char kMsgImportMissingPicks[] = "%d games without a pick (%s)";
// The form for a single game has no count, so it takes the string alone; the plural above takes an
// int before it.
inline constexpr char kMsgImportMissingPick[] = "a game without a pick (%s)";
inline constexpr char kMsgImportSameNames[] = "the same names as %s";
inline constexpr char kMsgImportSamePicks[] = "the same bracket as %s";
inline constexpr char kMsgImportTooLarge[] = "too large for a file of brackets";
inline constexpr char kMsgImportUnreadable[] = "cannot be read";
inline constexpr char kMsgImportWriteFailed[] = "could not be written";
inline constexpr char kMsgImportNotWritten[] = "not written, as an earlier entry could not be";

// Sealed entries (LOCK.TXT): a damaged file, locking and unlocking, and what
// the check found.
inline constexpr char kMsgLockLine[] = "LOCK.TXT line %zu: %s";
inline constexpr char kMsgLockFirstLine[] = "the first line is not \"QUORVANE LOCK 1\"";
inline constexpr char kMsgLockTooLarge[] = "LOCK.TXT is larger than a lock file may be";
inline constexpr char kMsgLockUnreadable[] = "LOCK.TXT could not be read whole";
inline constexpr char kMsgLockNoLineEnd[] = "cut short (no line end)";
inline constexpr char kMsgLockLongLine[] = "longer than a line may be";
inline constexpr char kMsgLockUnknownLine[] = "not a line of a lock file";
inline constexpr char kMsgLockBadTime[] = "the time is not of the form 2027-03-16T23:05:00Z";
// 64 hexadecimal digits write 32 bytes, two digits a byte.
inline constexpr char kMsgLockBadEntry[] =
    "an entry line must hold a quoted file name, a quoted contestant and 64 hexadecimal digits";
inline constexpr char kMsgLockEntryOutside[] = "an entry line outside a lock";
inline constexpr char kMsgLockSameFile[] = "the same file twice in one lock";
inline constexpr char kMsgLockTooMany[] = "more entries than a lock may hold";
// The first value is a size_t, the second a string, so the stated count can be shown just as it
// was written.
inline constexpr char kMsgLockCount[] = "the lock holds %zu entries, not %s";
inline constexpr char kMsgLockNotClosed[] = "a lock not closed by its \"entries\" line";
inline constexpr char kMsgLockUnlockOutside[] = "an unlock where nothing is locked";
inline constexpr char kMsgLockEmptyFile[] = "LOCK.TXT is empty";
inline constexpr char kMsgLockDone[] = "%zu entries locked at %s, recorded in LOCK.TXT.";
inline constexpr char kMsgLockAlready[] =
    "The entries are locked already, since %s. Unlock them first to lock them again.";
inline constexpr char kMsgLockNotLocked[] = "The entries are not locked.";
// Ends in a colon and a space with no place to fill in: the file names are added behind it.
inline constexpr char kMsgLockEntryUnreadable[] =
    "Nothing was locked: these entry files could not be read whole: ";
inline constexpr char kMsgLockDamagedFile[] = "Nothing was changed: %s";
inline constexpr char kMsgLockWriteFailed[] =
    "LOCK.TXT could not be written; it is as it was before.";
inline constexpr char kMsgLockFull[] =
    "LOCK.TXT would hold more than a lock file may; it is as it was before (move it aside to "
    "start a new one).";
// Both values are strings, so the compiler cannot tell them apart: the time of locking goes first,
// the time of unlocking second.
inline constexpr char kMsgUnlockDone[] =
    "The entries locked at %s were unlocked at %s; this is recorded in LOCK.TXT.";
// Here the time comes first and the count second, the other way round than in kMsgLockDone; a
// mix-up hands the formatter a string for a number.
inline constexpr char kLockListHeading[] = "Entries locked at %s: %zu";
inline constexpr char kLockSummaryIntact[] = "Entries as locked at %s.";
// Beside an entry not as sealed, or added since.
inline constexpr char kLockFlagChanged[] = "changed after lock";
inline constexpr char kLockFlagAdded[] = "added after lock";
// "Since the lock at TIME: changed A, B; added C; removed D."
inline constexpr char kLockSummarySince[] = "Since the lock at ";
inline constexpr char kLockSummaryChanged[] = "changed ";
inline constexpr char kLockSummaryAdded[] = "added ";
inline constexpr char kLockSummaryRemoved[] = "removed ";
// "...; renamed A to B, C to D." (the bytes as sealed).
inline constexpr char kLockSummaryRenamed[] = "renamed ";
inline constexpr char kLockSummaryRenamedTo[] = " to ";
