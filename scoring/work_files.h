// The lists and work files of a scoring run: writing them through the
// program's file output, reading them back line by line, and the fatal stop
// when one cannot be opened.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "ui/my_window.h"

// Shows the message (caption "File Error", OK and the icon given) and ends the
// program at once with exit status 0.
[[noreturn]] void fatal_file_stop(TWindow& w, const char* text, unsigned icon);

// A file opened for writing with open_output; closed with close_output at the
// latest when it goes out of scope.
class TOutputFile {
 public:
  explicit TOutputFile(const char* name);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  std::FILE* get() const { return fh_; }
  explicit operator bool() const { return fh_ != nullptr; }
  // Returns close_output's result: 1 when every write succeeded.
  int close();
  // Closes the file; when any write to it failed, the run cannot go on with
  // a list, standings or report that lacks lines: the message names the file
  // and the program ends, as when the file cannot be opened.
  void finish(TWindow& w);

 private:
  std::string name_;
  std::FILE* fh_;
};

// The lines of a list or standings file opened for reading: taken from the
// text this run wrote to it when there is one, else read from the file. Each
// line arrives as read_whole_line gives it: without its line end, cut to
// size - 1 characters.
class TLineSource {
 public:
  // Opens name; check ok() before reading.
  TLineSource(const char* name, const std::string* written);
  ~TLineSource();
  TLineSource(const TLineSource&) = delete;
  TLineSource& operator=(const TLineSource&) = delete;

  bool ok() const { return fh_ != nullptr; }
  bool next(char* buf, std::size_t size);
  // Passes over the next line; false at the end.
  bool skip();

 private:
  std::FILE* fh_;
  const std::string* text_;
  std::size_t pos_ = 0;
};

// Copies src into dst of size bytes, cut to size - 1 characters and
// terminated: snprintf's "%s" without the formatting.
void copy_text(char* dst, std::size_t size, const char* src);

// Copies at most count characters of line from column offset (fewer when the
// line ends first) into out, which holds at least count + 1 bytes.
void copy_columns(char* out, const char* line, int offset, int count);
