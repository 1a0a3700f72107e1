// Converting the program's 8-bit texts to and from Qt's strings.
#pragma once

#include <QString>

// Text of len bytes (all of it when len < 0): UTF-8 when it is valid UTF-8,
// otherwise Latin-1, so files written on the old platform still read.
QString qt_text(const char* text, int len = -1);

// Copies text into buffer as UTF-8, at most size - 1 bytes, never splitting a
// character, and terminates it.
void qt_copy_text(const QString& text, char* buffer, int size);
