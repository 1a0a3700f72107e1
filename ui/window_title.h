// What the frame's title says of the bracket shown.
#pragma once

#include <string>

// "ENTRY002.QVR - Bernard Worthington-Blakesly": the file and the
// contestant's names, either alone when the other is empty; "RESULT.QVR -
// Result Key" for the key; "New entry" when there is neither.
std::string document_name(const char* first_name, const char* last_name, const char* file_name);
