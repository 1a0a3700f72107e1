#include "sys/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

std::FILE* open_input(const char* name) {
  if (!name || !*name) return nullptr;
  // Non-blocking, so that opening a pipe cannot hang; then only regular files pass.
  const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* fh = fdopen(fd, "r");
  if (!fh) close(fd);
  return fh;
}

bool read_file(const char* name, std::string& out, std::size_t limit) {
  out.clear();
  std::FILE* fh = open_input(name);
  if (!fh) return false;
  struct stat st;
  if (fstat(fileno(fh), &st) == 0 && st.st_size > 0)
    out.reserve(std::min(limit, static_cast<std::size_t>(st.st_size)));
  char chunk[16 * 1024];
  while (out.size() < limit) {
    const std::size_t want = std::min(sizeof chunk, limit - out.size());
    const std::size_t n = std::fread(chunk, 1, want, fh);
    out.append(chunk, n);
    if (n < want) break;
  }
  std::fclose(fh);
  return true;
}
