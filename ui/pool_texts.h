// Texts of the pool commands: making, opening and switching pools, and the
// teams dialog.
#pragma once

// Gathers the wording of the pool commands in one place, so that the code which asks, checks and
// reports holds no text of its own. Several strings are printf formats: the number, order and type
// of their % fields must match the arguments at the place of use, and a changed field needs both
// sides changed together. Others are joined or measured by the teams dialog, so their spacing and
// length matter too.
inline constexpr char kCaptionPool[] = "Pool";
inline constexpr char kMsgNoPoolHere[] =
    "There is no pool in this folder. Make a new pool, open one, or start with a copy of the "
    "demo pool.";
// choose_start_pool passes the three choices in this order and switches on the index it gets back:
// 0 makes a pool, 1 opens one, 2 copies the demo. Reordering them in that call means reordering
// the cases as well.
inline constexpr char kChoiceNewPool[] = "New Pool...";
inline constexpr char kChoiceOpenPool[] = "Open Pool...";
inline constexpr char kChoiceDemoPool[] = "Copy the Demo Pool...";
inline constexpr char kAskNewPoolFolder[] = "Choose or make an empty folder for the new pool";
inline constexpr char kAskPoolFolder[] = "Choose the folder of a pool";
inline constexpr char kAskDemoFolder[] = "Choose or make an empty folder for the demo pool";
// Shared by a new pool and the demo copy. Both stop here before writing anything, so files already
// in a folder are not mixed with a pool's.
inline constexpr char kMsgFolderNotEmpty[] =
    "The folder %s is not empty; a new pool needs an empty folder.";
// Asked by make_folder with Yes and No; an answer other than Yes leaves the folder unmade and ends
// the command.
inline constexpr char kMsgMakeFolder[] =
    "The folder %s does not exist yet. Do you want to make it for the new pool?";
// The field takes the folder and the reason together, as in "/pools/office (Permission denied)".
inline constexpr char kMsgFolderNotMade[] = "The folder could not be made: %s";
// Shown by switch_pool when the change of folder fails; it returns before the new pool is loaded
// or remembered, so the window stays with the pool it had.
inline constexpr char kMsgFolderUnusable[] = "The folder %s cannot be used.";
inline constexpr char kMsgNoRecentPools[] = "No pool has been opened yet.";
// The field is the folder demo_pool settled on, which is the built-in path when neither place
// beside the program holds a setup file.
inline constexpr char kMsgDemoMissing[] = "The demo pool was not found (%s).";

inline constexpr char kCaptionTeamsDialog[] = "Teams";
inline constexpr char kTeamsIntro[] =
    "The 64 teams in bracket order: four regions of 16, each in the order of its seeds. Two "
    "rows together meet in the first round; the left half (regions 1 and 2) meets the right "
    "half (regions 3 and 4) in the final. Type the names, or paste a list.";
// Added straight onto kTeamsIntro when the pool has entries, hence the space it begins with.
inline constexpr char kTeamsIntroEntries[] =
    " Entries keep their picks by position: renaming a team is safe, moving one is not.";
// The teams dialog's region name fields, the name its fields are made wide
// enough for, the note on the room a name has (%d: its bytes) and the paste
// button with its dialog.
inline constexpr char kTeamsRegionNameLabel[] = "Name";
inline constexpr char kTeamsRegionNameHint[] = "name (optional)";
// Sets the width of the fields, not the limit on a name; its 19 characters are as many as the 19
// bytes the guide allows a name.
inline constexpr char kTeamsWidestName[] = "Fairleigh Dickinson";
// Filled into a 160-byte buffer in ask_for_teams, which cuts off a longer text. The field is an
// int, so the size is cast before it is passed.
inline constexpr char kTeamsNameRoom[] =
    "A name holds at most %d bytes: a letter such as \u00e9 takes 2.";
inline constexpr char kTeamsPasteButton[] = "&Paste a list...";
inline constexpr char kCaptionTeamsPaste[] = "Paste a list";
inline constexpr char kTeamsPastePrompt[] =
    "One name a line in bracket order, or \"name,seed\" lines in any order.";
// Names the first team moved_team finds in another place, by its old name. The dialog's check
// returns this text as its problem, so the teams are not written.
inline constexpr char kMsgTeamsReordered[] =
    "The team \"%s\" would move to another place, but entries rest on the order of the teams. "
    "Rename teams in place; to change the order, start a new pool.";

// Pool/Import Entries... and File/Export Entries as CSV.
inline constexpr char kCaptionImportEntries[] = "Import Entries";
// Pairs of a description and its patterns, separated by '|', with ';' between the patterns of one
// pair.
inline constexpr char kImportFileFilter[] =
    "Entries CSV files and entry forms (*.csv *.txt)|*.csv;*.txt|All files (*)|*|";
// Two ints, accepted first: 12 and 3 give "12 accepted, 3 refused."
inline constexpr char kImportHeading[] =
    "%d accepted, %d refused. Import saves the accepted brackets as new entries of the pool; "
    "the refused ones are left out.";
inline constexpr char kImportButton[] = "&Import";
inline constexpr char kImportColumnLine[] = "Line";
inline constexpr char kImportColumnNames[] = "Contestant";
inline constexpr char kImportColumnResult[] = "Check";
inline constexpr char kImportAcceptedAs[] = "accepted as %s";
inline constexpr char kImportRefused[] = "refused: %s";
inline constexpr char kMsgImportNothing[] = "No bracket in %s can be imported:\n\n%s";
inline constexpr char kMsgImportDone[] = "New entries saved: %s, from %s.";
// Three strings in order: what was saved, where it came from, and the failures, set off by a blank
// line. As the first field is %s, a count has to be turned into text before it is passed.
inline constexpr char kMsgImportSomeFailed[] =
    "New entries saved: %s, from %s. These could not be written:\n\n%s";
inline constexpr char kMsgImportFilesRefused[] = "Nothing was imported:\n\n%s";
inline constexpr char kCaptionExportCsv[] = "Export Entries as CSV";
// A description alone, without the '|' and pattern parts that kImportFileFilter has.
inline constexpr char kExportCsvFilter[] = "CSV files (*.csv)";
inline constexpr char kMsgExportCsvDone[] = "Entries written: %s, to %s.";

// Pool/Export Entry Form...
inline constexpr char kCaptionExportForm[] = "Export Entry Form";
inline constexpr char kExportFormFilter[] = "Web pages (*.html)";
inline constexpr char kMsgExportFormDone[] =
    "Entry form written to %s. Send it to the contestants: each opens it in a browser, clicks "
    "a bracket and sends back the file it gives, which Pool/Import Entries... reads.";
