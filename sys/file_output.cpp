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
#include <mutex>
#include <set>
#include <string>
#include <utility>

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

// This machine's name as it goes into a temporary file's name: letters,
// digits and '-' only, at most 32 of them.
const std::string& host_tag() {
  static const std::string tag = [] {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    std::string out;
    for (const char* c = host; *c && out.size() < 32; ++c) {
      const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                         (*c >= '0' && *c <= '9') || *c == '-';
      out += plain ? *c : '-';
    }
    return out.empty() ? std::string("host") : out;
  }();
  return tag;
}

// Temporary files are named after the file they become, the process, a count
// and the machine: NAME.tmpPID_N_HOST. In a folder shared between machines a
// process id speaks only for the machine it runs on.
std::string temp_name(const std::string& name, int n) {
  return name + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(n) + "_" + host_tag();
}

// The process of this machine a temporary file name was made by, or 0 when it
// is none (or another machine's).
pid_t temp_owner(const char* file) {
  const char* tmp = std::strrchr(file, '.');
  if (!tmp || std::strncmp(tmp, ".tmp", 4) != 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(tmp + 4, &end, 10);
  if (end == tmp + 4 || *end != '_' || pid <= 0) return 0;
  const char* n = end + 1;
  const char* after = n;
  while (*after >= '0' && *after <= '9') ++after;
  if (after == n || *after != '_' || host_tag() != after + 1) return 0;
  return static_cast<pid_t>(pid);
}

// The folders swept while a batch of writes is under way, each swept once.
struct TSweeps {
  std::mutex lock;
  int batches = 0;
  std::set<std::pair<dev_t, ino_t>> swept;
};

TSweeps& sweeps() {
  static TSweeps s;
  return s;
}

// False for a folder already swept in the batch under way.
bool sweep_due(const std::string& folder) {
  TSweeps& s = sweeps();
  const std::lock_guard<std::mutex> hold(s.lock);
  if (s.batches == 0) return true;
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return true;
  return s.swept.emplace(st.st_dev, st.st_ino).second;
}

// Removes the temporary files of the folder whose process is gone: a write
// that was killed leaves nothing behind for longer than the next write (or
// the next batch of writes, which sweeps each folder once).
void remove_stale_temps(const std::string& folder) {
  if (!sweep_due(folder)) return;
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
// folder in which no new file can be made, and reads what it holds into old.
int open_in_place(const char* name, std::string& old) {
  const int fd = open(name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  old.clear();
  char chunk[16 * 1024];
  for (;;) {
    const ssize_t n = pread(fd, chunk, sizeof chunk, static_cast<off_t>(old.size()));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return -1;
    }
    old.append(chunk, static_cast<std::size_t>(n));
  }
  return fd;
}

bool write_all_at_start(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n =
        pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes room for size bytes of fd, which holds old_size, before any is
// written. False only when the room is not there; a file system that cannot
// reserve space lets the write go on (a failed write then puts the old bytes back).
bool reserve_space(int fd, std::size_t size, std::size_t old_size) {
  if (size <= old_size) return true;
  if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
  if (errno != EOPNOTSUPP && errno != ENOSYS)
    return errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
  // Reserved by writing, which may lengthen the file: that is undone.
  const int err = posix_fallocate(fd, 0, static_cast<off_t>(size));
  if (err == 0) return true;
  if (ftruncate(fd, static_cast<off_t>(old_size)) != 0) return false;
  return err != ENOSPC && err != EDQUOT && err != EFBIG;
}

// The folder a note about writing in place names: absolute, as the operator
// knows it.
std::string folder_for_note(const std::string& name) {
  const std::string folder = folder_of(name);
  char* real = realpath(folder.c_str(), nullptr);
  if (!real) return folder;
  std::string out = real;
  std::free(real);
  return out;
}

TInPlaceNotice& in_place_notice() {
  static TInPlaceNotice notice;
  return notice;
}

// Tells of the folder once, the first time one of its files is written in place.
void note_in_place(const std::string& name) {
  static std::set<std::pair<dev_t, ino_t>> told;
  struct stat st;
  if (stat(folder_of(name).c_str(), &st) != 0 || !told.emplace(st.st_dev, st.st_ino).second) return;
  if (in_place_notice()) in_place_notice()(folder_for_note(name));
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

TWriteBatch::TWriteBatch() {
  const std::lock_guard<std::mutex> hold(sweeps().lock);
  ++sweeps().batches;
}

TWriteBatch::~TWriteBatch() {
  const std::lock_guard<std::mutex> hold(sweeps().lock);
  if (--sweeps().batches == 0) sweeps().swept.clear();
}

void set_write_fault_hook(TWriteFaultHook hook) {
  fault_hook() = std::move(hook);
}

void set_in_place_notice(TInPlaceNotice notice) {
  in_place_notice() = std::move(notice);
}

TOutputFile::TOutputFile(const char* name, TPlaceMode mode) : name_(name ? name : ""), mode_(mode) {
  if (const int err = injected(TWriteStep::Open, name)) {
    errno = err;
    return;
  }
  mode_t perms = 0;
  if (name_.empty() || !may_replace(name_.c_str(), perms)) return;
  remove_stale_temps(folder_of(name_));
  int fd = create_unnamed_temp(name_);
  if (fd < 0) fd = create_named_temp(name_, temp_);
  if (fd < 0 && errno == EACCES && mode_ == TPlaceMode::Replace && perms) {
    // A folder that takes no new file, with a file that may be written: the
    // file is written over where it is, as the only way left. The new
    // version is kept in memory until it is complete.
    temp_.clear();
    place_fd_ = open_in_place(name_.c_str(), old_bytes_);
    if (place_fd_ < 0) return;
    in_place_ = true;
    note_in_place(name_);
    fh_ = open_memstream(&memory_, &memory_size_);
    return;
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
  if (place_fd_ >= 0) ::close(place_fd_);
  place_fd_ = -1;
  std::free(memory_);
  memory_ = nullptr;
  memory_size_ = 0;
  old_bytes_.clear();
}

bool TOutputFile::place_in_place(bool sync) {
  const std::string_view bytes(memory_ ? memory_ : "", memory_size_);
  if (const int err = injected(TWriteStep::Rename, name_.c_str())) {
    errno = err;
    return false;
  }
  // Nothing of the old file is touched until the room for the new one is there.
  if (!reserve_space(place_fd_, bytes.size(), old_bytes_.size())) return false;
  bool ok = write_all_at_start(place_fd_, bytes) &&
            ftruncate(place_fd_, static_cast<off_t>(bytes.size())) == 0;
  if (ok) {
    if (const int err = injected(TWriteStep::Close, name_.c_str())) {
      errno = err;
      ok = false;
    } else if (sync && fsync(place_fd_) != 0) {
      ok = false;
    }
  }
  if (ok) return true;
  // What the file held is put back.
  const int err = errno;
  if (write_all_at_start(place_fd_, old_bytes_))
    (void)!ftruncate(place_fd_, static_cast<off_t>(old_bytes_.size()));
  fsync(place_fd_);
  errno = err;
  return false;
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
  } else if (std::fflush(fh) != 0 || std::ferror(fh) ||
             (sync && !in_place_ && fsync(fileno(fh)) != 0)) {
    ok = false;
  }
  if (in_place_) {
    // Complete in memory: now written over the file.
    ok = std::fclose(fh) == 0 && ok && place_in_place(sync);
    discard();
    return ok;
  }
  // An unnamed file is placed while it is still open.
  const bool unnamed = temp_.empty();
  const int link_fd = unnamed ? dup(fileno(fh)) : -1;
  const int closeErr = injected(TWriteStep::Close, name_.c_str());
  if (std::fclose(fh) != 0 || closeErr != 0 || (unnamed && link_fd < 0)) ok = false;
  if (ok) {
    if (const int err = injected(TWriteStep::Rename, name_.c_str())) {
      errno = err;
      ok = false;
    }
  }
  if (ok && unnamed) {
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

TReplaceResult replace_file(const char* name,
                            const std::function<bool(TOutputFile&)>& write_content,
                            TPlaceMode mode) {
  TOutputFile out(name, mode);
  if (!out) return TReplaceResult::OpenFailed;
  if (!write_content(out)) return TReplaceResult::WriteFailed;
  if (out.close(true)) return TReplaceResult::Ok;
  return out.taken() ? TReplaceResult::Taken : TReplaceResult::WriteFailed;
}

TPendingPath::TPendingPath(const std::string& target) : target_(target) {
  remove_stale_temps(folder_of(target));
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

std::vector<TReplaceResult> write_new_files(const std::vector<TNewFile>& files) {
  std::vector<TReplaceResult> results(files.size(), TReplaceResult::OpenFailed);
  std::vector<std::string> temps(files.size());
  std::set<std::string> folders;
  for (const TNewFile& f : files) folders.insert(folder_of(f.name));
  for (const std::string& folder : folders) remove_stale_temps(folder);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const char* name = files[i].name.c_str();
    if (const int err = injected(TWriteStep::Open, name)) {
      errno = err;
      continue;
    }
    const int fd = create_named_temp(files[i].name, temps[i]);
    if (fd < 0) {
      temps[i].clear();
      continue;
    }
    bool ok = injected(TWriteStep::Write, name) == 0;
    const std::string& content = files[i].content;
    for (std::size_t done = 0; ok && done < content.size();) {
      const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ok = false;
      else
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 || injected(TWriteStep::Close, name) != 0) ok = false;
    results[i] = ok ? TReplaceResult::Ok : TReplaceResult::WriteFailed;
  }
  // One sync for every file written, before any takes its name.
  bool synced = true;
  for (const std::string& folder : folders) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || syncfs(fd) != 0) synced = false;
    if (fd >= 0) ::close(fd);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (temps[i].empty()) continue;
    if (results[i] == TReplaceResult::Ok) {
      if (!synced || injected(TWriteStep::Rename, files[i].name.c_str()) != 0) {
        results[i] = TReplaceResult::WriteFailed;
      } else if (rename_file(temps[i].c_str(), files[i].name.c_str()) != 1) {
        results[i] = errno == EEXIST ? TReplaceResult::Taken : TReplaceResult::WriteFailed;
      } else {
        continue;
      }
    }
    unlink(temps[i].c_str());
  }
  return results;
}
