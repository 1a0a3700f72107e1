// Debian's chromium for the tests that open a page in a real browser.
#pragma once

#include <string>

// The browser's path, or "" when it is not installed.
std::string chromium_path();

// The start of a command line that runs it headless, able to read the files
// beside a page it opens, with its profile in profile_dir.
std::string headless_chromium(const std::string& browser, const std::string& profile_dir);

// Opens the page at page_path headless, lets its scripts run (ten seconds of
// the page's own time at most) and returns the page as they left it, its
// character references read back; "" when the browser failed.
std::string dumped_page(const std::string& browser, const std::string& profile_dir,
                        const std::string& page_path);

// The text of a page dumped by the browser with its character references
// read back: "&lt;", "&gt;", "&quot;", "&#39;" and "&amp;".
std::string html_unescaped(std::string s);
