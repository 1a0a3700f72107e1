// The menu resource "COMMANDS": File, Scoring and Help with the command ids
// of the main window.
#pragma once

#include "ui/framework/resources.h"

extern const char kMenuCommands[];  // "COMMANDS"
