/*
 * Builds paths inside a pool folder, reads the entry files found there, and answers small
 * questions about an entry's names and picks. read_folder_entries drives the search with
 * entry_search_pattern and reads each name it finds through in_folder; a file that cannot be read
 * stays in the list with its error.
 */
#include "core/folder_entries.h"

#include "core/entry_names.h"
#include "sys/directory.h"

std::string in_folder(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string entry_search_pattern(const std::string& folder) {
  return in_folder(folder.empty() ? "." : folder, kEntrySearchPattern + 2);
}

std::string contestant_names(const TEntry& e) {
  std::string names = e.first_name;
  if (e.first_name[0] && e.last_name[0]) names += ' ';
  return names + e.last_name;
}

int empty_picks(const TEntry& e) {
  int n = 0;
  // Rows are kSlots wide, but just the first games_in_round(r) slots of a round are games.
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j) n += e.picks[r][j] < 0 ? 1 : 0;
  return n;
}

bool same_picks(const TEntry& a, const TEntry& b) {
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < games_in_round(r); ++j)
      if (a.picks[r][j] != b.picks[r][j]) return false;
  return true;
}

std::vector<TFolderEntry> read_folder_entries(const std::string& folder,
                                              std::vector<std::string>* left_out,
                                              const std::atomic<bool>* stop) {
  std::vector<TFolderEntry> out;
  const std::string pattern = entry_search_pattern(folder);
  ffblk found;
  int done = findfirst(pattern.c_str(), &found, FA_ARCH);
  // Taken from the first search call, before the loop, so the links are reported even when no
  // entry is found.
  if (left_out)
    for (const TLeftOut& left : found.left_out) left_out->push_back(left.name);
  for (; done == 0; done = findnext(&found)) {
    if (stop && *stop) break;
    TFolderEntry e;
    e.file_name = found.ff_name;
    e.error = read_entry_file(in_folder(folder, found.ff_name).c_str(), e.entry);
    // Drops whatever the failed read put into the entry.
    if (e.error != TEntryReadError::None) e.entry = TEntry();
    out.push_back(std::move(e));
  }
  return out;
}
