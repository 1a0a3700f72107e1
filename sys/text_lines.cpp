#include "sys/text_lines.h"

#include <cstring>

bool TTextReader::read_line(char* buf, std::size_t size, std::size_t* length) {
  if (!buf || size < 2) return false;
  std::size_t n = 0;
  std::size_t len;  // what a caller sees: up to the first zero byte, as with the C library
  if (fh_) {
    int c = EOF;
    while (n + 1 < size && (c = get()) != EOF) {
      buf[n++] = static_cast<char>(c);
      if (c == '\n') break;
    }
    len = strnlen(buf, n);
  } else {
    // The line's end and a zero byte in it: short lines byte by byte, the
    // rest of a long one in bulk.
    const std::size_t left = static_cast<std::size_t>(end_ - p_);
    const char* const start = p_;
    const std::size_t max = left < size - 1 ? left : size - 1;
    const char* zero = nullptr;
    constexpr std::size_t kShort = 16;
    const std::size_t head = max < kShort ? max : kShort;
    n = max;
    for (std::size_t i = 0; i < head; ++i) {
      const char c = start[i];
      buf[i] = c;
      if (c == '\n') {
        n = i + 1;
        break;
      }
      if (c == '\0' && !zero) zero = start + i;
    }
    if (n == max && max > head) {
      const void* feed = std::memchr(start + head, '\n', max - head);
      n = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) + 1 : max;
      std::memcpy(buf + head, start + head, n - head);
      if (!zero) zero = static_cast<const char*>(std::memchr(start + head, '\0', n - head));
    }
    p_ = start + n;
    len = zero ? static_cast<std::size_t>(zero - start) : n;
  }
  if (n == 0) return false;
  buf[n] = '\0';
  if (len >= 2 && buf[len - 2] == '\r' && buf[len - 1] == '\n') {
    buf[len - 2] = '\n';
    buf[--len] = '\0';
  } else if (len >= 1 && buf[len - 1] == '\r') {
    // The line feed of this CR LF did not fit: take it now.
    const int next = get();
    if (next == '\n') {
      buf[len - 1] = '\n';
    } else {
      unget(next);
    }
  }
  if (length) *length = len;
  return true;
}

bool TTextReader::read_whole_line(char* buf, std::size_t size) {
  if (!buf || size < 1) return false;
  if (!fh_) {
    if (p_ >= end_) {
      buf[0] = '\0';
      return false;
    }
    const std::size_t left = static_cast<std::size_t>(end_ - p_);
    const void* found = std::memchr(p_, '\n', left);
    const std::size_t total =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - p_) : left;
    std::size_t len = total < size - 1 ? total : size - 1;
    std::memcpy(buf, p_, len);
    buf[len] = '\0';
    // The carriage return of a CR LF line end is no part of the line.
    if (found && len == total && len > 0 && buf[len - 1] == '\r') buf[--len] = '\0';
    p_ += found ? total + 1 : total;
    return true;
  }
  std::size_t len = 0;    // characters kept
  std::size_t total = 0;  // characters of the line seen
  int prev = EOF;
  int c;
  while ((c = get()) != EOF && c != '\n') {
    if (len + 1 < size) buf[len++] = static_cast<char>(c);
    ++total;
    prev = c;
  }
  buf[len] = '\0';
  // The carriage return of a CR LF line end is no part of the line.
  if (c == '\n' && prev == '\r' && total == len) buf[--len] = '\0';
  return c != EOF || total > 0;
}
