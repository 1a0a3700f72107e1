// Running a print job of the window's (ui/print_commands.cpp).
#pragma once

class TWindow;
class TPrinter;
class TPrintout;

// Runs a print job through the print dialog, and says so when a file it
// printed into could not be written whole.
void print_checked(TWindow& owner, TPrinter& printer, TPrintout& printout);
