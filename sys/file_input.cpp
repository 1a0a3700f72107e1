#include "sys/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

// A descriptor of name opened for reading if it is a regular file, with its
// size; -1 otherwise.
int open_regular(const char* name, off_t& size) {
  if (!name || !*name) return -1;
  // Non-blocking, so that opening a pipe cannot hang; then only regular files pass.
  const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  size = st.st_size;
  return fd;
}

}  // namespace

std::FILE* open_input(const char* name) {
  off_t size = 0;
  const int fd = open_regular(name, size);
  if (fd < 0) return nullptr;
  std::FILE* fh = fdopen(fd, "r");
  if (!fh) close(fd);
  return fh;
}

bool read_file(const char* name, std::string& out, std::size_t limit) {
  out.clear();
  off_t file_size = 0;
  const int fd = open_regular(name, file_size);
  if (fd < 0) return false;
  // The size the file has at once, then whatever more there turns out to be.
  const std::size_t size = std::min(limit, static_cast<std::size_t>(file_size > 0 ? file_size : 0));
  out.resize(size);
  std::size_t got = 0;
  bool more = true;
  while (got < size) {
    const ssize_t n = read(fd, out.data() + got, size - got);
    if (n <= 0) {  // the end, or a failed read: the contents end here
      more = false;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  char chunk[16 * 1024];
  while (more && out.size() < limit) {
    const ssize_t n = read(fd, chunk, std::min(sizeof chunk, limit - out.size()));
    if (n <= 0) break;
    out.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  out.resize(got);
  return true;
}

bool is_empty_file(const char* name) {
  struct stat st;
  return name && stat(name, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}
