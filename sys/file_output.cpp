#include "sys/file_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sys/directory.h"

namespace {

TWriteFaultHook& fault_hook() {
  static TWriteFaultHook hook;
  return hook;
}

int injected(TWriteStep step, const char* name) {
  if (!fault_hook()) return 0;
  return fault_hook()(step, name ? name : "");
}

std::string folder_of(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// Temporary files are named after the file they become, the process and a
// count: NAME.tmpPID_N.
std::string temp_name(const std::string& name, int n) {
  return name + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(n);
}

// The process a temporary file name was made by, or 0 when it is none.
pid_t temp_owner(const char* file) {
  const char* tmp = std::strrchr(file, '.');
  if (!tmp || std::strncmp(tmp, ".tmp", 4) != 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(tmp + 4, &end, 10);
  if (end == tmp + 4 || *end != '_' || pid <= 0) return 0;
  const char* n = end + 1;
  if (!*n) return 0;
  for (; *n; ++n)
    if (*n < '0' || *n > '9') return 0;
  return static_cast<pid_t>(pid);
}

// Removes the temporary files of the folder whose process is gone: a write
// that was killed leaves nothing behind for longer than the next write.
void remove_stale_temps(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = readdir(dir)) {
    const pid_t owner = temp_owner(e->d_name);
    if (owner == 0 || owner == getpid()) continue;
    if (kill(owner, 0) == 0 || errno != ESRCH) continue;
    unlinkat(dirfd(dir), e->d_name, 0);
  }
  closedir(dir);
}

// Creates a temporary file beside name, under a name of its own.
int create_named_temp(const std::string& name, std::string& temp) {
  remove_stale_temps(folder_of(name));
  for (int n = 0; n < 100; ++n) {
    temp = temp_name(name, n);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Creates a file without a name in name's folder, where the file system
// allows it: killed before it is placed, it leaves nothing at all.
int create_unnamed_temp(const std::string& name) {
  static const bool proc = access("/proc/self/fd", X_OK) == 0;
  if (!proc) return -1;
  return open(folder_of(name).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Gives the unnamed file fd the name to (which must be free).
bool link_unnamed(int fd, const std::string& to) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Opens the existing regular file name to be written over in place, for a
// folder in which no new file can be made.
int open_in_place(const char* name) {
  const int fd = open(name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ftruncate(fd, 0) != 0) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// Checks that name may be replaced by a regular file: nothing of that name, a
// regular file (whose permissions mode receives) or a symbolic link, never a
// directory, a pipe or a device.
bool may_replace(const char* name, mode_t& mode) {
  struct stat st;
  if (lstat(name, &st) != 0) return errno == ENOENT;
  if (S_ISREG(st.st_mode)) {
    mode = st.st_mode & 07777;
    return true;
  }
  if (S_ISLNK(st.st_mode)) return true;
  errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  return false;
}

}  // namespace

void set_write_fault_hook(TWriteFaultHook hook) { fault_hook() = std::move(hook); }

TOutputFile::TOutputFile(const char* name, TPlaceMode mode) : name_(name ? name : ""), mode_(mode) {
  if (const int err = injected(TWriteStep::Open, name)) {
    errno = err;
    return;
  }
  mode_t perms = 0;
  if (name_.empty() || !may_replace(name_.c_str(), perms)) return;
  int fd = create_unnamed_temp(name_);
  if (fd < 0) fd = create_named_temp(name_, temp_);
  if (fd < 0 && errno == EACCES && mode_ == TPlaceMode::Replace && perms) {
    // A folder that takes no new file, with a file that may be written: the
    // file is written over where it is, as the only way left.
    temp_.clear();
    fd = open_in_place(name_.c_str());
    in_place_ = fd >= 0;
    perms = 0;
  }
  if (fd < 0) return;
  if (perms) fchmod(fd, perms);
  fh_ = fdopen(fd, "w");
  if (!fh_) {
    ::close(fd);
    discard();
  }
}

TOutputFile::~TOutputFile() {
  if (fh_) {
    std::fclose(fh_);
    fh_ = nullptr;
  }
  discard();
}

void TOutputFile::discard() {
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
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
  // An unnamed file is placed while it is still open.
  const bool unnamed = temp_.empty() && !in_place_;
  const int link_fd = unnamed ? dup(fileno(fh)) : -1;
  const int closeErr = injected(TWriteStep::Close, name_.c_str());
  if (std::fclose(fh) != 0 || closeErr != 0 || (unnamed && link_fd < 0)) ok = false;
  if (ok) {
    if (const int err = injected(TWriteStep::Rename, name_.c_str())) {
      errno = err;
      ok = false;
    }
  }
  if (ok && in_place_) {
    // Written where it is.
  } else if (ok && unnamed) {
    if (mode_ == TPlaceMode::New) {
      ok = link_unnamed(link_fd, name_);
      taken_ = !ok && errno == EEXIST;
    } else {
      // A name of its own first, then over the old file in one step.
      for (int n = 0; n < 100; ++n) {
        temp_ = temp_name(name_, n);
        if (link_unnamed(link_fd, temp_) || errno != EEXIST) break;
      }
      ok = std::rename(temp_.c_str(), name_.c_str()) == 0;
      if (ok) temp_.clear();
    }
  } else if (ok) {
    if (mode_ == TPlaceMode::New) {
      ok = rename_file(temp_.c_str(), name_.c_str()) == 1;
      taken_ = !ok && errno == EEXIST;
    } else {
      ok = std::rename(temp_.c_str(), name_.c_str()) == 0;
    }
    if (ok) temp_.clear();
  }
  if (link_fd >= 0) ::close(link_fd);
  discard();
  return ok;
}

TReplaceResult replace_file(const char* name, const std::function<bool(TOutputFile&)>& write_content,
                            TPlaceMode mode) {
  TOutputFile out(name, mode);
  if (!out) return TReplaceResult::OpenFailed;
  if (!write_content(out)) return TReplaceResult::WriteFailed;
  if (out.close(true)) return TReplaceResult::Ok;
  return out.taken() ? TReplaceResult::Taken : TReplaceResult::WriteFailed;
}

TPendingPath::TPendingPath(const std::string& target) : target_(target) {
  std::string temp;
  const int fd = create_named_temp(target, temp);
  if (fd < 0) return;
  ::close(fd);
  path_ = temp;
}

TPendingPath::~TPendingPath() {
  if (!path_.empty()) unlink(path_.c_str());
}

bool TPendingPath::commit() {
  if (path_.empty()) return false;
  const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  mode_t perms = 0;
  if (!synced || !may_replace(target_.c_str(), perms)) return false;
  if (perms) chmod(path_.c_str(), perms);
  if (injected(TWriteStep::Rename, target_.c_str()) != 0) return false;
  if (std::rename(path_.c_str(), target_.c_str()) != 0) return false;
  path_.clear();
  return true;
}
