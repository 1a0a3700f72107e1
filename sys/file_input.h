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

// Reads at most limit bytes of name into out. False (out empty) when the
// file cannot be opened as a regular file; a failed read ends the contents
// there, as it would end a reading line by line.
bool read_file(const char* name, std::string& out, std::size_t limit = SIZE_MAX);

// True for a regular file that holds nothing (links followed).
bool is_empty_file(const char* name);
