// The list of entry files, "FILES.LST".
#pragma once

// The directory search that finds the entry files: any spelling of
// ENTRY???.QVR, a trailing '?' also matching nothing.
inline constexpr char kEntrySearchPattern[] = "./ENTRY???.QVR";

// True for the one regular spelling of an entry file name: ENTRY, three
// digits and .QVR, in capitals (12 characters).
bool is_regular_entry_name(const char* name);
