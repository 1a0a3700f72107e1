// Texts of Pool/Lock Entries and Pool/Unlock Entries... (the flags are in
// core/messages.h).
#pragma once

inline constexpr char kCaptionLockEntries[] = "Lock Entries";
inline constexpr char kCaptionUnlockEntries[] = "Unlock Entries";
inline constexpr char kMsgUnlockQuestion[] =
    "The entries were locked at %s. Unlock them? Changes to the entries are then no longer "
    "flagged; the unlock is recorded in LOCK.TXT.";
