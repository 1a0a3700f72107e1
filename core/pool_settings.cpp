#include "core/pool_settings.h"

#include <cstdio>

#include "core/file_names.h"
#include "core/message.h"
#include "core/messages.h"
#include "sys/directory.h"
#include "sys/file_input.h"
#include "sys/file_output.h"

namespace {

constexpr char kRegionsKey[] = "regions";
// A settings file is a few lines; anything past this is not one.
constexpr std::size_t kSettingsReadLimit = 1 << 20;

std::string settings_path(const std::string& folder) {
  return (folder.empty() ? std::string(".") : folder) + "/" + pool_settings_file_name;
}

// The key of a settings line ("" for a blank line, a comment or a line
// without "="), and its value with the comment left out.
struct TSettingLine {
  std::string key;
  std::string value;
};

TSettingLine parse_line(std::string_view line) {
  const std::size_t hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {};
  return {trimmed_setting(line.substr(0, eq)), trimmed_setting(line.substr(eq + 1))};
}

// The lines of text, each with its line end (LF, CR LF or CR).
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out.push_back(text.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

std::string_view without_line_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

std::string regions_line(const std::vector<std::string>& regions) {
  std::string out = std::string(kRegionsKey) + " =";
  for (int r = 0; r < kRegions; ++r) {
    const std::string name =
        r < static_cast<int>(regions.size()) ? trimmed_setting(regions[r]) : std::string();
    out += r == 0 ? " " : ", ";
    out += name;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string trimmed_setting(std::string_view name) {
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  return std::string(name);
}

std::vector<std::string> read_pool_regions(const std::string& folder) {
  std::vector<std::string> regions(kRegions);
  std::string text;
  if (!read_file(settings_path(folder).c_str(), text, kSettingsReadLimit)) return regions;
  for (std::string_view line : split_lines(text)) {
    const TSettingLine s = parse_line(without_line_end(line));
    if (s.key != kRegionsKey) continue;
    regions.assign(kRegions, "");
    std::size_t pos = 0;
    for (int r = 0; r < kRegions && pos <= s.value.size(); ++r) {
      std::size_t comma = s.value.find(',', pos);
      if (comma == std::string::npos) comma = s.value.size();
      regions[r] = trimmed_setting(std::string_view(s.value).substr(pos, comma - pos));
      pos = comma + 1;
    }
  }
  return regions;
}

bool write_pool_regions(const std::string& folder, const std::vector<std::string>& regions) {
  const std::string path = settings_path(folder);
  std::string old;
  const bool exists = name_exists(path.c_str());
  if (exists && !read_file(path.c_str(), old, kSettingsReadLimit)) return false;
  bool any = false;
  for (const std::string& r : regions) any = any || !trimmed_setting(r).empty();
  if (!exists && !any) return true;

  std::string text;
  bool placed = false;
  for (std::string_view line : split_lines(old)) {
    if (parse_line(without_line_end(line)).key != kRegionsKey) {
      text += line;
      continue;
    }
    if (placed) continue;
    placed = true;
    text += regions_line(regions);
    const std::string_view body = without_line_end(line);
    text += line.size() > body.size() ? line.substr(body.size()) : std::string_view("\n");
  }
  if (!placed) {
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += '\n';
    text += regions_line(regions) + "\n";
  }
  return replace_file(path.c_str(), [&](TOutputFile& out) { return out.write(text); }) ==
         TReplaceResult::Ok;
}

std::string region_name_problem(int region, std::string_view name) {
  const std::string shown = trimmed_setting(name);
  for (const char c : shown) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      char text[160];
      std::snprintf(text, sizeof text, kMsgRegionControl, region, int{u});
      return text;
    }
  }
  if (shown.find(',') != std::string::npos)
    return make_message("", TMessageIcon::Exclamation, kMsgRegionComma, shown.c_str()).text;
  if (shown.find('#') != std::string::npos)
    return make_message("", TMessageIcon::Exclamation, kMsgRegionHash, shown.c_str()).text;
  return "";
}
