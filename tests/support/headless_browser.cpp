/*
 * Builds shell commands for a headless Chromium and reads back the page it prints, by way of a
 * file named after the profile directory.
 */
#include "support/headless_browser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

std::string chromium_path() {
  for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (std::filesystem::exists(path)) return path;
  return {};
}

std::string headless_chromium(const std::string& browser, const std::string& profile_dir) {
  // The trailing space lets a caller append more switches directly.
  return "'" + browser + "' --headless --no-sandbox --disable-gpu --allow-file-access-from-files " +
         "--user-data-dir='" + profile_dir + "' ";
}

std::string html_unescaped(std::string s) {
  // The ampersand comes last so that "&amp;lt;" ends as "&lt;" and is not read a second time as
  // "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += std::strlen(to))
      s.replace(at, std::strlen(from), to);
  return s;
}

std::string dumped_page(const std::string& browser, const std::string& profile_dir,
                        const std::string& page_path) {
  const std::string out = profile_dir + ".dom";
  const std::string cmd = headless_chromium(browser, profile_dir) +
                          "--virtual-time-budget=10000 --dump-dom 'file://" + page_path + "' >'" +
                          out + "' 2>/dev/null";
  // A non-zero exit status gives an empty result, even if part of the page was already written.
  if (std::system(cmd.c_str()) != 0) return {};
  std::ifstream in(out, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return html_unescaped(text.str());
}
