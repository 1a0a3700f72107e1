// The entry files of a pool folder, read: every spelling of ENTRY???.QVR in
// the folder itself (never in a folder inside it), as a scoring run finds
// them, each with its names and picks.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "core/entry_file.h"

struct TFolderEntry {
  std::string file_name;  // the bare name, as found
  TEntryReadError error = TEntryReadError::None;
  TEntry entry;  // names and picks as read; empty when the file could not be read
};

// The entry files of folder ("" or "." for the current directory), in name
// order. The links the search leaves out (to nothing, to no file, to an entry
// found already) are named in left_out when given. Once stop is set it ends
// early with what it has.
std::vector<TFolderEntry> read_folder_entries(const std::string& folder,
                                              std::vector<std::string>* left_out = nullptr,
                                              const std::atomic<bool>* stop = nullptr);
// name in folder ("" for the current directory).
std::string in_folder(const std::string& folder, const char* name);
// The search for the entry files of folder ("" for the current directory):
// "./ENTRY???.QVR" there.
std::string entry_search_pattern(const std::string& folder);
// "First Last", or the one name given ("" for none).
std::string contestant_names(const TEntry& e);
// Games of the bracket left without a pick.
int empty_picks(const TEntry& e);
// Every pick of the two brackets the same.
bool same_picks(const TEntry& a, const TEntry& b);
