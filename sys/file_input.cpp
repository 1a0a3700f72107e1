#include "sys/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

TReadResult read_file(const char* name, std::string& out, std::size_t limit) {
  out.clear();
  off_t file_size = 0;
  const int fd = open_regular(name, file_size);
  if (fd < 0) return {TReadStatus::NotOpened};
  // One byte past the limit tells a file that holds more from one that ends there.
  const std::size_t most = limit == SIZE_MAX ? limit : limit + 1;
  constexpr std::size_t kStep = 16 * 1024;
  // Room for the size the file has now and one byte more, to meet its end in
  // one read; the room grows as long as there are bytes.
  std::size_t room = std::min(most, static_cast<std::size_t>(file_size > 0 ? file_size : 0) + 1);
  out.resize(room);
  std::size_t got = 0;
  TReadStatus status = TReadStatus::Whole;
  while (got < most) {
    if (got == room) {
      room = most - got > std::max(kStep, got) ? got + std::max(kStep, got) : most;
      out.resize(room);
    }
    const ssize_t n = read(fd, out.data() + got, room - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      status = TReadStatus::ReadFailed;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  if (got > limit) {
    got = limit;
    status = TReadStatus::TooLong;
  }
  out.resize(got);
  return {status};
}

bool is_empty_file(const char* name) {
  struct stat st;
  return name && stat(name, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}
