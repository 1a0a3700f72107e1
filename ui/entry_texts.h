// Texts of saving an entry whose file another program changed, renamed or
// removed since the window loaded it.
#pragma once

inline constexpr char kCaptionFileChanged[] = "File Changed";
// The file name, then the contestant's names the file holds now.
inline constexpr char kMsgEntryChangedOnDisk[] =
    "%s was changed by another program since it was loaded: it now holds the entry of %s. Do you "
    "want to save over it?";
inline constexpr char kMsgEntryNoLongerEntry[] =
    "%s was changed by another program since it was loaded, and no longer holds an entry. Do you "
    "want to save over it?";
inline constexpr char kMsgEntryGone[] =
    "%s is no longer in the pool folder: another program renamed or removed it since it was "
    "loaded. Do you want to save the entry under that name again?";
inline constexpr char kNoNames[] = "a contestant without a name";

// The checks before an entry is saved: what may be a slip, asked about.
inline constexpr char kCaptionSaveCheck[] = "Check Before Saving";
// The file names of the other entries, then the names.
inline constexpr char kMsgSameNames[] = "%s already holds an entry of %s.";
inline constexpr char kMsgSamePicks[] = "Its picks are the same as those of %s.";
inline constexpr char kMsgNoPicks[] = "It has no picks.";
inline constexpr char kMsgMissingPicks[] = "%d of its 63 games have no pick.";
inline constexpr char kMsgSaveAnyway[] = "Do you want to save it anyway?";
inline constexpr char kChoiceSaveAnyway[] = "Save Anyway";

// Pool/Delete Entry.
inline constexpr char kCaptionDeleteEntry[] = "Delete Entry";
inline constexpr char kMsgDeleteWhat[] =
    "Open the entry to delete first: Delete Entry moves the entry shown to the pool's TRASH "
    "folder.";
// The file name, the contestant's names.
inline constexpr char kMsgDeleteQuestion[] =
    "Move %s (%s) to the pool's TRASH folder? It leaves the standings; moving it back into the "
    "pool folder restores it.";
inline constexpr char kMsgDeleteGone[] = "%s is no longer in the pool folder.";
inline constexpr char kMsgDeleteFailed[] = "%s could not be moved to the TRASH folder.";
inline constexpr char kMsgDeleted[] = "%s was moved to %s.";

// File/Open's list of the pool's entries.
inline constexpr char kCaptionOpenEntry[] = "Open Entry";
inline constexpr char kOpenEntryHeading[] = "The entries of the pool folder %s:";
inline constexpr char kColumnFile[] = "File";
inline constexpr char kColumnContestant[] = "Contestant";
inline constexpr char kColumnPicks[] = "Picks";
inline constexpr char kNotAnEntry[] = "(not an entry)";
inline constexpr char kChoiceOtherFolder[] = "Other Folder...";
