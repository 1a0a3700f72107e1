// The entry form page: one HTML file, its script and style inside it (it
// loads nothing), that a contestant opens in a browser to click a bracket of
// the pool's teams and get back the form's text file to send in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The page for the pool of teams (64 names in bracket order).
std::string entry_form_page(const std::vector<std::string>& teams);

// text as a JSON string, quotes included, that may stand inside a script
// element: "<", ">", "&" and the line and paragraph separators written as
// \u escapes, and bytes that are no UTF-8 as U+FFFD.
std::string json_string(std::string_view text);
