// A contestant's names as the lists and tables show them.
#pragma once

#include <string>

#include "core/bracket.h"

// The text of a name field: up to its terminator and at most the 20 bytes a
// name holds, never ending in part of a character.
std::string name_field_text(const char (&field)[kNameSize]);

// "Last, First"; the one name alone when the other is empty (never ", First"),
// and "" for a contestant without a name.
std::string display_name(const TEntry& e);
