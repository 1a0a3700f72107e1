// Directory services: wildcard search, current directory, rename, and
// ending the program.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

constexpr int FA_ARCH = 0x20;

// A link that matches a search but is not found, and why.
enum class TLeftOutKind {
  LinkToNoFile,  // to a directory, a pipe or a device
  DanglingLink,  // to nothing (or to nothing this program may look at)
  SameFile,      // to a file found under another name (same_as)
};
struct TLeftOut {
  std::string name;
  TLeftOutKind kind;
  std::string same_as;
};

// Search record. The whole directory is read when the search starts, so files
// renamed while a search runs are neither missed nor found twice.
struct ffblk {
  char ff_name[256] = {};
  std::vector<std::string> found;  // matches, in name order
  std::size_t next = 0;
  std::vector<TLeftOut> left_out;  // links that match but are not found, in name order
};

// Wildcard match of one file name, without regard to letter case. The name
// part and the extension are matched separately; '?' matches any one
// character other than a dot, or nothing when only further '?' follow it in
// its part; '*' matches the rest of its part.
bool wildcard_match(const char* pattern, const char* name);

// Starts a search with a pattern such as ".\ENTRY???.QVR" or "./ENTRY???.QVR".
// Regular files are found, and links to regular files, each file once: a link
// to a file found already (under its own name or an earlier link's) is left
// out and listed in left_out, as are links to nothing or to no regular file.
// Directories, pipes, devices and hidden files are passed over. Returns 0 and fills ff_name with
// the first match in name order, or -1 when there is none.
int findfirst(const char* pattern, ffblk* block, int attrib);
// Returns 0 with the next match in ff_name, or -1 when there are no more.
int findnext(ffblk* block);

// Fills buffer with the current directory. Returns 1, or 0 (buffer made
// empty) when it cannot be obtained or does not fit size bytes.
int get_current_dir(char* buffer, std::size_t size);
// Returns 1 when the directory became current.
int change_dir(const char* path);
// Returns 1 when the file was renamed. Never replaces an existing file, also
// on a file system that has no rename without replacing and no hard links
// (FAT, exFAT, some shared folders): there the new name is first taken by an
// empty file, made only if nothing has the name, and the file renamed over it.
int rename_file(const char* oldName, const char* newName);
// True when something of that name exists (a file, a directory, even a
// dangling link).
bool name_exists(const char* name);
// True when both paths name the same directory, however they are spelt
// (relative or absolute, through links); false when either is none.
bool same_directory(const char* a, const char* b);

// Ends the program at once with the status, without asking the close query.
[[noreturn]] void end_program(int status);
// Replaces what end_program does (tests, the batch driver). The handler must
// not return; when it does, the process exits with the status.
void set_end_program_handler(std::function<void(int)> handler);
