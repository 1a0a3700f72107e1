// Every file the program writes goes through these calls: the entry and key
// saves, and the lists, standings and reports of a scoring run. One place to
// check every write, and one seam through which a test can make any step fail.
#pragma once

#include <cstdio>
#include <functional>

enum class TWriteStep { Open, Write, Flush, Close, Rename };

// Called before each step with the name the file was opened under (for the
// saves: the name being replaced); returns 0 to let it run, or an errno value
// with which the step then fails. An empty hook lets every step run.
using TWriteFaultHook = std::function<int(TWriteStep step, const char* name)>;
void set_write_fault_hook(TWriteFaultHook hook);

// Opens name for writing ("w"), replacing its content. nullptr on failure,
// also when name is a directory, a pipe or a device. A symbolic link of that
// name is replaced by a regular file, never written through.
std::FILE* open_output(const char* name);
// Formatted write; returns a negative value when it failed, and the stream
// then reports failure at close_output.
int output_printf(std::FILE* fh, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Flushes and closes; returns 1 when every write to the stream succeeded.
int close_output(std::FILE* fh);

enum class TReplaceResult { Ok, OpenFailed, WriteFailed };

// Writes a new version of name through write_content (which returns false
// when a write failed) into a temporary file beside it, then renames it over
// name. On any failure name is left exactly as it was and the temporary file
// is removed.
TReplaceResult replace_file(const char* name, const std::function<bool(std::FILE*)>& write_content);
