// Every file the program writes goes through here: the entry and key saves,
// the lists, standings and reports of a scoring run, printed PDF files. A
// file is written where no reader sees it and takes the place of the old one
// only when it is complete: a reader sees the old file or the new one, never
// a part, and a write that fails or is killed leaves the old file as it was.
// (In a folder that takes no new file, an existing file that may be written
// is written over in place, as the only way left: the new version is kept in
// memory until it is complete, the room for it is reserved before the old
// bytes are touched, and a write that fails puts them back. Only a program
// ended in the middle of that one write can leave the file in part.)
// One place to check every write, and one seam through which a test can make
// any step fail.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TWriteStep { Open, Write, Flush, Close, Rename };

// Called before each step with the name of the file being written; returns 0
// to let it run, or an errno value with which the step then fails. An empty
// hook lets every step run.
using TWriteFaultHook = std::function<int(TWriteStep step, const char* name)>;
void set_write_fault_hook(TWriteFaultHook hook);

// Told the folder (an absolute path where it has one) the first time a file
// of it is written in place, once for each folder.
using TInPlaceNotice = std::function<void(const std::string& folder)>;
void set_in_place_notice(TInPlaceNotice notice);

// Each write sweeps its folder of the temporary files a killed write left
// (those of a process still running, or of another machine, stay). While a
// TWriteBatch is alive anywhere in the process, each folder is swept only at
// its first write: a thousand files written into one folder read it once,
// not a thousand times.
class TWriteBatch {
 public:
  TWriteBatch();
  ~TWriteBatch();
  TWriteBatch(const TWriteBatch&) = delete;
  TWriteBatch& operator=(const TWriteBatch&) = delete;
};

// How a new version takes its place.
enum class TPlaceMode {
  Replace,  // over whatever file has the name
  New,      // only if nothing has the name at that instant
};

// A file being written. Each write is checked; close() puts the file in
// place when all of them, the flush and the close succeeded. A file not
// closed is dropped, and the old file stays.
class TOutputFile {
 public:
  TOutputFile() = default;
  // Starts a new version of name. Not open on failure, also when name is a
  // directory, a pipe or a device. A symbolic link of that name is replaced
  // by a regular file, never written through.
  explicit TOutputFile(const char* name, TPlaceMode mode = TPlaceMode::Replace);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  bool is_open() const { return fh_ != nullptr; }
  explicit operator bool() const { return is_open(); }
  const std::string& name() const { return name_; }

  // False when the write failed (or the file is not open).
  bool write(std::string_view text);
  bool printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Flushes, closes and puts the file in place; true when every step
  // succeeded. With sync, the data reaches the disk before the file takes
  // its place. taken() then tells whether a New file found its name taken.
  bool close(bool sync = false);
  bool taken() const { return taken_; }

 private:
  void discard();
  bool place_in_place(bool sync);

  std::FILE* fh_ = nullptr;
  std::string name_;
  std::string temp_;  // the file written, when it has a name of its own
  TPlaceMode mode_ = TPlaceMode::Replace;
  bool in_place_ = false;   // written over where it is (a folder that takes no new file)
  int place_fd_ = -1;       // the file written in place,
  std::string old_bytes_;   // what it held,
  char* memory_ = nullptr;  // and the new version until it is complete
  std::size_t memory_size_ = 0;
  bool failed_ = false;
  bool taken_ = false;
};

enum class TReplaceResult { Ok, OpenFailed, WriteFailed, Taken };

// Writes a new version of name through write_content (which returns false
// when a write failed), synced to the disk, and puts it in place as mode
// says. On any failure name is left exactly as it was and nothing of the new
// version remains; Taken when a New file found its name taken.
TReplaceResult replace_file(const char* name,
                            const std::function<bool(TOutputFile&)>& write_content,
                            TPlaceMode mode = TPlaceMode::Replace);

// New files written as one batch (entries taken in together): each written
// in full beside its name, then all of them brought to the disk by one sync,
// then each given its name only if nothing has it at that instant. A reader
// sees each file whole or not at all, as with replace_file, for one sync in
// place of one a file. For each file, in order: Ok, OpenFailed, WriteFailed,
// or Taken (nothing of it left). A folder that takes no new file fails
// every file with OpenFailed.
struct TNewFile {
  std::string name;
  std::string content;
};
std::vector<TReplaceResult> write_new_files(const std::vector<TNewFile>& files);

// A path beside target for a program that writes a file by name (a PDF
// printer): the file written there replaces target on commit(), and is
// removed when the path goes out of scope uncommitted.
class TPendingPath {
 public:
  explicit TPendingPath(const std::string& target);
  ~TPendingPath();
  TPendingPath(const TPendingPath&) = delete;
  TPendingPath& operator=(const TPendingPath&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // Syncs the file and renames it over target; false (target unchanged) on
  // any failure.
  bool commit();

 private:
  std::string target_;
  std::string path_;
};
