// The entries CSV file: a header row "last_name,first_name,tie_breaker,g1,
// ...,g63", then a row a contestant with a team's name (as in the setup file)
// or nothing for each game, in the entry file's order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/entry_import.h"
#include "core/folder_entries.h"

constexpr int kCsvColumns = 3 + kGames;

// "last_name,first_name,tie_breaker,g1,...,g63".
std::string entries_csv_header();

// The file for the readable entries among entries (in their order), picks by
// the names of teams; lines end in CR LF, as spreadsheets write them.
std::string format_entries_csv(const std::vector<TFolderEntry>& entries,
                               const std::vector<std::string>& teams);

// The brackets of an entries CSV file's text (UTF-8, its byte-order mark
// dropped); an error when its first row is not the header (matched ignoring
// letter case and spaces around the cells).
TImportFile parse_entries_csv(const std::string& source, std::string_view text);
