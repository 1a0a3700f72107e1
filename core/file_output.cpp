/*
 * Writes files through stdio streams, asking an optional hook before each step whether that step
 * should fail. Two tables keyed by stream tie the calls together: one holds the name the hook is
 * told, the other the streams on which a write failed. open_output and replace_file enter the
 * name, output_printf records failures, and close_output or replace_file takes both records out
 * before the stream is closed. That order matters, because a later stream may get the same pointer
 * and would inherit a stale record.
 */
#include "core/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

TWriteFaultHook& fault_hook() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static TWriteFaultHook hook;
  return hook;
}

// Streams on which a write failed; close_output reports them.
std::unordered_set<std::FILE*>& failed_streams() {
  static std::unordered_set<std::FILE*> streams;
  return streams;
}

// The name each open stream was opened under, so that the hook sees it at
// every step.
std::unordered_map<std::FILE*, std::string>& stream_names() {
  static std::unordered_map<std::FILE*, std::string> names;
  return names;
}

const char* stream_name(std::FILE* fh) {
  const auto it = stream_names().find(fh);
  // The pointer reaches into the table and dies with the stream's record.
  return it == stream_names().end() ? "" : it->second.c_str();
}

int injected(TWriteStep step, const char* name) {
  if (!fault_hook()) return 0;
  return fault_hook()(step, name ? name : "");
}

// Opens name for writing as a regular file of its own: a symbolic link of
// that name is replaced by the file rather than written through (it may point
// out of the pool folder), and a pipe or device is refused (a pipe without a
// reader would block the program).
int open_regular_for_writing(const char* name) {
  // O_TRUNC is left out so that nothing is emptied before fstat has shown a regular file.
  // O_NOFOLLOW turns a link into ELOOP, and O_NONBLOCK makes a pipe without a reader fail instead
  // of waiting.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = open(name, kFlags, 0666);
  if (fd < 0 && errno == ELOOP) {
    struct stat st;
    // ELOOP can also come from links among the folders of the path, so lstat confirms that the
    // last part itself is a link before it is removed.
    if (lstat(name, &st) != 0 || !S_ISLNK(st.st_mode) || unlink(name) != 0) return -1;
    // With O_EXCL the open fails if something else has taken the name since the unlink.
    fd = open(name, kFlags | O_EXCL, 0666);
  }
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (ftruncate(fd, 0) != 0) {
    // close may change errno, so the reason for the failure is saved across it.
    const int err = errno;
    close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

}  // namespace

void set_write_fault_hook(TWriteFaultHook hook) {
  fault_hook() = std::move(hook);
}

std::FILE* open_output(const char* name) {
  if (const int err = injected(TWriteStep::Open, name)) {
    errno = err;
    return nullptr;
  }
  const int fd = name ? open_regular_for_writing(name) : -1;
  if (fd < 0) return nullptr;
  // fdopen with "w" does not truncate; the file was emptied when it was opened.
  std::FILE* fh = fdopen(fd, "w");
  if (!fh) {
    close(fd);
    return nullptr;
  }
  stream_names()[fh] = name;
  return fh;
}

int output_printf(std::FILE* fh, const char* format, ...) {
  if (!fh) return -1;
  if (const int err = injected(TWriteStep::Write, stream_name(fh))) {
    failed_streams().insert(fh);
    errno = err;
    return -1;
  }
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(fh, format, args);
  va_end(args);
  if (n < 0) failed_streams().insert(fh);
  return n;
}

int close_output(std::FILE* fh) {
  if (!fh) return 0;
  // erase returns how many records it removed, so 0 means no write was recorded as failed.
  bool ok = failed_streams().erase(fh) == 0;
  // A copy is needed: the next line frees the string that stream_name points into.
  std::string name = stream_name(fh);
  stream_names().erase(fh);
  if (const int err = injected(TWriteStep::Flush, name.c_str())) {
    errno = err;
    ok = false;
  } else if (std::fflush(fh) != 0 || std::ferror(fh)) {
    ok = false;
  }
  const int closeErr = injected(TWriteStep::Close, name.c_str());
  // fclose runs even when the hook fails this step, so the descriptor is released either way.
  if (std::fclose(fh) != 0 || closeErr != 0) ok = false;
  return ok ? 1 : 0;
}

TReplaceResult replace_file(const char* name,
                            const std::function<bool(std::FILE*)>& write_content) {
  // The new content keeps the permissions of the file it replaces.
  mode_t mode = 0666;
  struct stat st;
  const bool hadFile = stat(name, &st) == 0 && S_ISREG(st.st_mode);
  if (hadFile) mode = st.st_mode & 07777;

  std::string tmp;
  int fd = -1;
  if (const int err = injected(TWriteStep::Open, name)) {
    errno = err;
    return TReplaceResult::OpenFailed;
  }
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // For SCORE.TXT in process 812 the first try is "SCORE.TXT.tmp812_0", then "_1" if that
    // exists. Standing in the same folder lets rename move it over the target.
    tmp = std::string(name) + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(attempt);
    fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return TReplaceResult::OpenFailed;
  // The mode given to open is cut by the umask; fchmod sets the old file's bits exactly.
  if (hadFile) fchmod(fd, mode);
  std::FILE* fh = fdopen(fd, "w");
  if (!fh) {
    close(fd);
    unlink(tmp.c_str());
    return TReplaceResult::OpenFailed;
  }

  stream_names()[fh] = name;
  bool ok = write_content(fh);
  stream_names().erase(fh);
  // A failed output_printf counts even if write_content ignored it and returned true.
  if (failed_streams().erase(fh) != 0) ok = false;
  if (ok) {
    if (const int err = injected(TWriteStep::Flush, name)) {
      errno = err;
      ok = false;
    } else {
      // fsync comes before the rename, so the name is not moved to content that has yet to reach
      // the disk.
      ok = std::fflush(fh) == 0 && !std::ferror(fh) && fsync(fileno(fh)) == 0;
    }
  }
  const int closeErr = injected(TWriteStep::Close, name);
  if (std::fclose(fh) != 0 || closeErr != 0) ok = false;
  if (ok) {
    if (const int err = injected(TWriteStep::Rename, name)) {
      errno = err;
      ok = false;
    } else {
      // Up to here the old file has not been touched, so after a failure removing the temporary
      // file is enough.
      ok = std::rename(tmp.c_str(), name) == 0;
    }
  }
  if (!ok) {
    unlink(tmp.c_str());
    return TReplaceResult::WriteFailed;
  }
  return TReplaceResult::Ok;
}
