// The main window as the tests, the fuzz targets and the benchmarks build and
// drive it: the one place outside the program that reaches into the window's
// declaration, so that a change to it rebuilds the suites that use the window
// and no others.
#pragma once

#include "ui/my_window.h"
