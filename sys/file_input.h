// Opening and reading the files the program reads: regular files only, so
// that a directory or a pipe of a pool file's name can neither fail a read
// half way nor block the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Opens name for reading if it is a regular file; nullptr otherwise.
std::FILE* open_input(const char* name);

// How a read of a whole file ended.
enum class TReadStatus {
  Whole,       // every byte to the end of the file
  TooLong,     // the file holds more than the limit: out has the first limit bytes
  ReadFailed,  // a read failed: out has the bytes before it
  NotOpened,   // no regular file of that name could be opened: out is empty
};

struct TReadResult {
  TReadStatus status = TReadStatus::NotOpened;
  // The file was opened: out holds its contents, whole or as far as status says.
  explicit operator bool() const { return status != TReadStatus::NotOpened; }
};

// Reads name into out up to the end of the file, however large the file said
// it was when opened (a file that grows meanwhile is read to its new end, a
// file that reports no size, as under /proc, is read all the same), but never
// more than limit bytes. A failed read ends the contents there, as it would
// end a reading line by line; the status tells.
TReadResult read_file(const char* name, std::string& out, std::size_t limit = SIZE_MAX);

// True for a regular file that holds nothing (links followed).
bool is_empty_file(const char* name);
