// Saving an entry (or the key) into a pool folder: over its file, or as a new
// entry under the next entry name that nothing has.
#pragma once

#include <string>

#include "core/bracket.h"

enum class TEntrySave { Ok, NoFreeName, OpenFailed, WriteFailed };

// Writes entry into folder ("" for the current directory) under name, the
// bare file name, in place of what it held; or, with new_name, under the next
// free entry name from file_save_inx on, which name receives. A new name is
// taken only if nothing has it at that instant: another program may have
// taken it since it was found free, and then the next free one is taken.
// text receives what was written. On failure the file is left as it was.
TEntrySave save_entry_file(const std::string& folder, std::string& name, const TEntry& entry,
                           bool new_name, int16& file_save_inx, std::string& text);
