// The menu resource "COMMANDS": File, Scoring, View and Help with the command
// ids of the main window.
#pragma once

#include "framework/resources.h"

extern const char kMenuCommands[];  // "COMMANDS"
// Hands the program's menus to the framework.
void register_menu_resources();
