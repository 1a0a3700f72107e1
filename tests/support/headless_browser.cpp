#include "support/headless_browser.h"

#include <cstring>
#include <filesystem>
#include <utility>

std::string chromium_path() {
  for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (std::filesystem::exists(path)) return path;
  return {};
}

std::string headless_chromium(const std::string& browser, const std::string& profile_dir) {
  return "'" + browser + "' --headless --no-sandbox --disable-gpu --allow-file-access-from-files " +
         "--user-data-dir='" + profile_dir + "' ";
}

std::string html_unescaped(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += std::strlen(to))
      s.replace(at, std::strlen(from), to);
  return s;
}
