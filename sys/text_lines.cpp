#include "sys/text_lines.h"

#include <cstring>

bool TTextReader::read_line(char* buf, std::size_t size) {
  if (!buf || size < 2) return false;
  std::size_t n = 0;
  int c = EOF;
  while (n + 1 < size && (c = get()) != EOF) {
    buf[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (n == 0) return false;
  buf[n] = '\0';
  // What a caller sees ends at the first zero byte, as with the C library.
  const std::size_t len = strnlen(buf, n);
  if (len >= 2 && buf[len - 2] == '\r' && buf[len - 1] == '\n') {
    buf[len - 2] = '\n';
    buf[len - 1] = '\0';
  } else if (len >= 1 && buf[len - 1] == '\r') {
    // The line feed of this CR LF did not fit: take it now.
    const int next = get();
    if (next == '\n') {
      buf[len - 1] = '\n';
    } else {
      unget(next);
    }
  }
  return true;
}

bool TTextReader::read_whole_line(char* buf, std::size_t size) {
  if (!buf || size < 1) return false;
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
