// Text others wrote (a contestant's or a team's name) made safe to stand in
// an HTML page, as the text of an element or the value of a quoted
// attribute.
#pragma once

#include <string>
#include <string_view>

// text with "&", "<", ">", '"' and "'" written as character references,
// control characters other than tab and line feed, and bytes that are no
// UTF-8, as U+FFFD: it shows as the same text, never as markup.
std::string html_escape(std::string_view text);
