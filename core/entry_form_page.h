// The entry form page: one HTML file, its script and style inside it (it
// loads nothing), that a contestant opens in a browser to click a bracket of
// the pool's teams and get back the form's text file to send in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pool_rules.h"

// The page for the pool of teams (64 names in bracket order) under rules: a
// line naming them when they are not the default ones, and a field for the
// guess of the final's total under the final-total tie-breaker.
std::string entry_form_page(const std::vector<std::string>& teams, const TPoolRules& rules = {});

// text as a JSON string, quotes included, that may stand inside a script
// element: "<", ">", "&" and the line and paragraph separators written as
// \u escapes, and bytes that are no UTF-8 as U+FFFD.
std::string json_string(std::string_view text);
