// Saving the brackets an import accepted as new entries of a pool folder.
#pragma once

#include <string>
#include <vector>

#include "core/entry_import.h"

// Gives each accepted row the entry name it will be saved as: the lowest
// names that nothing in folder ("" for the current directory) has. A row is
// refused when none is left.
void plan_entry_names(const std::string& folder, std::vector<TImportRow>& rows);

// Saves every accepted row of rows as a new entry of folder under its planned
// name, each file whole; a row whose name another program took meanwhile
// takes the next free one. A row that could not be written is refused with
// the reason. Returns the number saved.
int save_imported_entries(const std::string& folder, std::vector<TImportRow>& rows);
