// Starting a program on the Qt desktop: the Qt application, the Qt backend
// installed for as long as owl_main runs.
#pragma once

// Runs owl_main(argc, argv) as a desktop program called name; returns its
// exit status.
int RunDesktopProgram(int argc, char* argv[], const char* name, int (*owl_main)(int, char*[]));
