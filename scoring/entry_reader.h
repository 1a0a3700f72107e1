// Loading an entry file quietly, as a scoring pass does, with one read of the
// whole file. A file in the plain form that the program writes is taken in
// here; anything else goes to the entry loader, which then shows its message
// or loads it its own way.
#pragma once

#include "ui/my_window.h"

// Does exactly what OpenFile(file_name, 0, ALG_QUIET) does, with the same
// result. file_name holds at least 20 bytes.
int load_entry_quietly(TMyWindow& w, char* file_name);
