// Texts of Pool/Lock Entries and Pool/Unlock Entries..., and of the lock's
// flags in the standings panel.
#pragma once

inline constexpr char kCaptionLockEntries[] = "Lock Entries";
inline constexpr char kCaptionUnlockEntries[] = "Unlock Entries";
inline constexpr char kMsgUnlockQuestion[] =
    "The entries were locked at %s. Unlock them? Changes to the entries are then no longer "
    "flagged; the unlock is recorded in LOCK.TXT.";
// After the name of an entry not as it was sealed.
inline constexpr char kFlagChangedAfterLock[] = " (changed after lock)";
inline constexpr char kFlagAddedAfterLock[] = " (added after lock)";
