// Reading text files written on any platform: a carriage return before a
// line feed is dropped, so lines arrive as the old text mode delivered them.
#pragma once

#include <cstddef>
#include <cstdio>

// Opens name for reading if it is a regular file; nullptr otherwise (also for
// directories and pipes, which would fail or block a read).
std::FILE* open_input(const char* name);

// Reads at most size - 1 characters, stopping after a line feed, which stays
// in buf. Returns false when nothing could be read.
bool read_text_line(std::FILE* fh, char* buf, std::size_t size);

// Reads a whole line however long it is and keeps its first size - 1
// characters, without the line end. Returns false at the end of the file.
bool read_whole_line(std::FILE* fh, char* buf, std::size_t size);
