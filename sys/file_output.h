// Every file the program writes goes through here: the entry and key saves,
// and the lists, standings and reports of a scoring run. One place to check
// every write, and one seam through which a test can make any step fail.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

enum class TWriteStep { Open, Write, Flush, Close, Rename };

// Called before each step with the name the file was opened under (for the
// saves: the name being replaced); returns 0 to let it run, or an errno value
// with which the step then fails. An empty hook lets every step run.
using TWriteFaultHook = std::function<int(TWriteStep step, const char* name)>;
void set_write_fault_hook(TWriteFaultHook hook);

// Writes a new version of name through write_content (which returns false
// when a write failed) into a temporary file beside it, then renames it over
// name. On any failure name is left exactly as it was and the temporary file
// is removed.
enum class TReplaceResult { Ok, OpenFailed, WriteFailed };
class TOutputFile;
TReplaceResult replace_file(const char* name,
                            const std::function<bool(TOutputFile&)>& write_content);

// A file being written. Each write is checked; close() tells whether all of
// them, the flush and the close succeeded.
class TOutputFile {
 public:
  TOutputFile() = default;
  // Opens name for writing, replacing its content. Not open on failure, also
  // when name is a directory, a pipe or a device. A symbolic link of that
  // name is replaced by a regular file, never written through.
  explicit TOutputFile(const char* name);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  bool is_open() const { return fh_ != nullptr; }
  explicit operator bool() const { return is_open(); }
  const std::string& name() const { return name_; }

  // False when the write failed (or the file is not open).
  bool write(std::string_view text);
  bool printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Flushes and closes; true when every write to the file succeeded. With
  // sync, the data also reaches the disk before the close.
  bool close(bool sync = false);

 private:
  friend TReplaceResult replace_file(const char*, const std::function<bool(TOutputFile&)>&);
  TOutputFile(std::FILE* fh, std::string name) : fh_(fh), name_(std::move(name)) {}

  std::FILE* fh_ = nullptr;
  std::string name_;
  bool failed_ = false;
};
