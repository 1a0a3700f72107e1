#include "sys/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <string>

namespace {

TWriteFaultHook& fault_hook() {
  static TWriteFaultHook hook;
  return hook;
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
  constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = open(name, kFlags, 0666);
  if (fd < 0 && errno == ELOOP) {
    struct stat st;
    if (lstat(name, &st) != 0 || !S_ISLNK(st.st_mode) || unlink(name) != 0) return -1;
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
    const int err = errno;
    close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

void close_fd(int fd) {
  ::close(fd);
}

}  // namespace

void set_write_fault_hook(TWriteFaultHook hook) {
  fault_hook() = std::move(hook);
}

TOutputFile::TOutputFile(const char* name) : name_(name ? name : "") {
  if (const int err = injected(TWriteStep::Open, name)) {
    errno = err;
    return;
  }
  const int fd = name ? open_regular_for_writing(name) : -1;
  if (fd < 0) return;
  fh_ = fdopen(fd, "w");
  if (!fh_) close_fd(fd);
}

TOutputFile::~TOutputFile() {
  if (fh_) close();
}

bool TOutputFile::write(std::string_view text) {
  if (!fh_) return false;
  if (const int err = injected(TWriteStep::Write, name_.c_str())) {
    failed_ = true;
    errno = err;
    return false;
  }
  if (text.empty()) return true;
  if (std::fwrite(text.data(), 1, text.size(), fh_) != text.size()) failed_ = true;
  return !failed_;
}

bool TOutputFile::printf(const char* format, ...) {
  if (!fh_) return false;
  if (const int err = injected(TWriteStep::Write, name_.c_str())) {
    failed_ = true;
    errno = err;
    return false;
  }
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(fh_, format, args);
  va_end(args);
  if (n < 0) failed_ = true;
  return n >= 0;
}

bool TOutputFile::close(bool sync) {
  if (!fh_) return false;
  std::FILE* fh = fh_;
  fh_ = nullptr;
  bool ok = !failed_;
  if (const int err = injected(TWriteStep::Flush, name_.c_str())) {
    errno = err;
    ok = false;
  } else if (std::fflush(fh) != 0 || std::ferror(fh) || (sync && fsync(fileno(fh)) != 0)) {
    ok = false;
  }
  const int closeErr = injected(TWriteStep::Close, name_.c_str());
  if (std::fclose(fh) != 0 || closeErr != 0) ok = false;
  return ok;
}

TReplaceResult replace_file(const char* name,
                            const std::function<bool(TOutputFile&)>& write_content) {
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
    tmp = std::string(name) + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(attempt);
    fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return TReplaceResult::OpenFailed;
  if (hadFile) fchmod(fd, mode);
  std::FILE* fh = fdopen(fd, "w");
  if (!fh) {
    close_fd(fd);
    unlink(tmp.c_str());
    return TReplaceResult::OpenFailed;
  }

  // The hook sees the name being replaced at every step.
  TOutputFile out(fh, name);
  bool ok = write_content(out);
  if (ok) {
    ok = out.close(true);
  } else {
    out.close();
  }
  if (ok) {
    if (const int err = injected(TWriteStep::Rename, name)) {
      errno = err;
      ok = false;
    } else {
      ok = std::rename(tmp.c_str(), name) == 0;
    }
  }
  if (!ok) {
    unlink(tmp.c_str());
    return TReplaceResult::WriteFailed;
  }
  return TReplaceResult::Ok;
}
