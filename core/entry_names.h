// Names of entry files: the one regular spelling, the directory search that
// finds every spelling, and the next free entry number.
#pragma once

#include <cstddef>
#include <string>

#include "core/bracket.h"

// The directory search that finds the entry files: any spelling of
// ENTRY???.QVR, a trailing '?' also matching nothing.
inline constexpr char kEntrySearchPattern[] = "./ENTRY???.QVR";
constexpr int kMaxEntryFiles = 1000;
constexpr std::size_t kEntryNameSize = 13;  // "ENTRYnnn.QVR" and the terminator

// True for the one regular spelling of an entry file name: ENTRY, three
// digits and .QVR, in capitals (12 characters).
bool is_regular_entry_name(const char* name);

// Finds the next entry name of the current directory that nothing uses,
// from file_save_inx on, then from 0; file_save_inx is left at it. out
// holds at least kEntryNameSize bytes. False when all 1000 are taken.
bool next_free_entry_name(int16& file_save_inx, char* out);
// The same in folder ("" for the current directory); out is the bare name.
bool next_free_entry_name(int16& file_save_inx, char* out, const std::string& folder);
