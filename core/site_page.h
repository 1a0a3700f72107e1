// The frame of the standings pages: one self-contained HTML file each, its
// style and script inside it, a Content-Security-Policy that lets it load
// nothing, so that it works from a folder on disk (file://) as well as from
// a server. The script makes every table of class "sortable" sort by the
// column whose heading is clicked, and every input with data-filter="ID"
// hide the rows of table ID whose data-name holds none of the typed text.
#pragma once

#include <string>
#include <string_view>

// A whole page: title (escaped here) and body (HTML, its text escaped by the
// caller).
std::string site_page(std::string_view title, std::string_view body);
