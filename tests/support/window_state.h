// The pool state of a main window as one line of text, to compare whole.
#pragma once

#include <string>

class TMyWindow;

// Both names, the file name, the flags, the next entry number and every pick.
std::string window_state(const TMyWindow& w);
