// Reading text line by line as the old platform's text mode delivered it, from
// a file or from its contents in memory: a carriage return before a line feed
// is dropped, so files written on any platform read the same.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

class TTextReader {
 public:
  // Reads the text in memory; it must outlive the reader.
  explicit TTextReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
  // Reads from an open stream (not owned), taking no more of it than each
  // call needs, so that readers may take turns on one stream.
  explicit TTextReader(std::FILE* fh) : fh_(fh) {}

  // One read of the old runtime's line reader: at most size - 1 characters,
  // stopping after a line feed, which stays in buf. A zero byte ends the
  // text that the caller sees; length, when given, receives its length.
  // False when nothing was left to read.
  bool read_line(char* buf, std::size_t size, std::size_t* length = nullptr);

  // A whole line however long it is: its first size - 1 characters without
  // the line end. False at the end of the text.
  bool read_whole_line(char* buf, std::size_t size);

 private:
  int get() {
    if (fh_) return std::getc(fh_);
    return p_ < end_ ? static_cast<unsigned char>(*p_++) : EOF;
  }
  void unget(int c) {
    if (c == EOF) return;
    if (fh_) {
      std::ungetc(c, fh_);
    } else {
      --p_;
    }
  }

  std::FILE* fh_ = nullptr;
  const char* p_ = nullptr;
  const char* end_ = nullptr;
};
