#include "core/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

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

bool read_text_line(std::FILE* fh, char* buf, std::size_t size) {
  if (!fh || !buf || size < 2) return false;
  if (!std::fgets(buf, static_cast<int>(size), fh)) return false;
  std::size_t len = std::strlen(buf);
  if (len >= 2 && buf[len - 2] == '\r' && buf[len - 1] == '\n') {
    buf[len - 2] = '\n';
    buf[len - 1] = '\0';
  } else if (len >= 1 && buf[len - 1] == '\r') {
    // The line feed of this CR LF did not fit: take it now.
    const int next = std::getc(fh);
    if (next == '\n') {
      buf[len - 1] = '\n';
    } else if (next != EOF) {
      std::ungetc(next, fh);
    }
  }
  return true;
}

bool read_whole_line(std::FILE* fh, char* buf, std::size_t size) {
  if (!fh || !buf || size < 1) return false;
  std::size_t len = 0;    // characters kept
  std::size_t total = 0;  // characters of the line seen
  int prev = EOF;
  int c;
  while ((c = std::getc(fh)) != EOF && c != '\n') {
    if (len + 1 < size) buf[len++] = static_cast<char>(c);
    ++total;
    prev = c;
  }
  buf[len] = '\0';
  // The carriage return of a CR LF line end is no part of the line.
  if (c == '\n' && prev == '\r' && total == len) buf[--len] = '\0';
  return c != EOF || total > 0;
}
