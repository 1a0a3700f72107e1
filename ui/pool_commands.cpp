// Pool/New Pool, Open Pool, Recent Pools and Teams: switching to another
// pool's folder as if the program had been started there, and the teams of a
// pool in the teams dialog.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "core/entry_names.h"
#include "core/file_names.h"
#include "core/key_history.h"
#include "core/messages.h"
#include "core/pool_settings.h"
#include "core/team_list.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "sys/directory.h"
#include "sys/file_output.h"
#include "ui/command_ids.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/pool_choice.h"
#include "ui/pool_texts.h"

namespace {

constexpr char kRecentPoolsKey[] = "pools/recent";
constexpr char kLastPoolKey[] = "pools/last";
constexpr std::size_t kRecentPools = 8;

std::vector<std::string> recent_pools() {
  std::vector<std::string> out;
  const std::string text = Setting(kRecentPoolsKey);
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    if (end > pos) out.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

void message(TWindow& w, const char* format, const std::string& arg) {
  show_message(w, make_message(kCaptionPool, TMessageIcon::Exclamation, format, arg.c_str()));
}

bool folder_is_empty(const std::string& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir, ec) && std::filesystem::is_empty(dir, ec);
}

// The seeds' rows of a region, two rows to a first-round game.
std::vector<std::string> region_labels() {
  std::vector<std::string> out;
  for (int i = 0; i < 16; ++i) {
    char label[32];
    std::snprintf(label, sizeof label, "Game %d, seed %d", i / 2 + 1, kSeedOrder[i]);
    out.push_back(label);
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Every message of a list, one a line.
std::string all_errors(const TTeamList& list) {
  std::string out;
  for (const TMessage& m : list.errors) out += (out.empty() ? "" : "\n") + m.text;
  return out;
}

std::string moved_team(const std::vector<std::string>& old, const std::vector<std::string>& now);

// The teams dialog over teams (bracket order) and the regions' names: true
// with both when closed with OK. With entries in the pool (old: the teams
// they rest on) a team may be renamed but not moved: the dialog says so and
// stays open.
bool ask_for_teams(TWindow* parent, std::vector<std::string>& teams,
                   std::vector<std::string>& regions, const std::vector<std::string>* old) {
  TTextGrid grid;
  grid.caption = kCaptionTeamsDialog;
  grid.intro = std::string(kTeamsIntro) + (old ? kTeamsIntroEntries : "");
  const char* titles[] = {"Left half: region 1", "Left half: region 2", "Right half: region 3",
                          "Right half: region 4"};
  for (const char* t : titles) grid.groups.push_back({t, region_labels()});
  grid.groups_across = 4;
  grid.field_bytes = kTeamNameSize - 1;  // as the setup file holds a name
  grid.group_name_label = kTeamsRegionNameLabel;
  grid.group_name_hint = kTeamsRegionNameHint;
  grid.widest_value = kTeamsWidestName;
  char room[160];
  std::snprintf(room, sizeof room, kTeamsNameRoom, static_cast<int>(grid.field_bytes));
  grid.room_note = room;
  grid.paste_label = kTeamsPasteButton;
  grid.paste_caption = kCaptionTeamsPaste;
  grid.paste_prompt = kTeamsPastePrompt;
  grid.paste = [](const std::string& pasted, std::string& msg) {
    const TTeamList list = parse_team_list(pasted);
    if (!list.ok()) msg = all_errors(list);
    return list.teams;
  };
  grid.check = [old](const std::vector<std::string>& values,
                     const std::vector<std::string>& names) {
    const TTeamList list = team_fields(values);
    if (!list.ok()) return all_errors(list);
    for (std::size_t r = 0; r < names.size(); ++r) {
      const std::string problem = region_name_problem(static_cast<int>(r) + 1, names[r]);
      if (!problem.empty()) return problem;
    }
    if (old) {
      const std::string moved = moved_team(*old, list.teams);
      if (!moved.empty())
        return make_message(kCaptionPool, TMessageIcon::Exclamation, kMsgTeamsReordered,
                            moved.c_str())
            .text;
    }
    return std::string();
  };
  std::vector<std::string> values = teams;
  values.resize(kTeams);
  std::vector<std::string> names = regions;
  names.resize(kRegions);
  if (!EditTextGrid(parent, grid, values, names)) return false;
  teams = team_fields(values).teams;
  regions.clear();
  for (const std::string& n : names) regions.push_back(trimmed_setting(n));
  regions.resize(kRegions);
  return teams.size() == kTeams;
}

bool has_entries() {
  ffblk blk;
  return findfirst(kEntrySearchPattern, &blk, FA_ARCH) == 0;
}

// The first team of old that new_teams puts elsewhere, or "".
std::string moved_team(const std::vector<std::string>& old, const std::vector<std::string>& now) {
  for (std::size_t i = 0; i < old.size(); ++i) {
    const std::string key = team_name_key(old[i]);
    if (key.empty()) continue;
    for (std::size_t j = 0; j < now.size(); ++j)
      if (j != i && team_name_key(now[j]) == key) return old[i];
  }
  return "";
}

bool write_setup(const std::string& path, const std::vector<std::string>& teams, TPlaceMode mode) {
  const std::string text = format_setup_file(teams);
  return replace_file(
             path.c_str(), [&](TOutputFile& out) { return out.write(text); }, mode) ==
         TReplaceResult::Ok;
}

// A typed folder that does not exist yet is made, with the folders it is in,
// when the user says so. False when it is not there (No, or a failure,
// which is reported).
bool make_folder(TWindow& w, const std::string& dir) {
  std::error_code ec;
  if (std::filesystem::exists(dir, ec) || dir.empty()) return true;
  const TMessage ask =
      make_message(kCaptionPool, TMessageIcon::Question, kMsgMakeFolder, dir.c_str());
  if (w.MessageBox(ask.text.c_str(), kCaptionPool, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  if (std::filesystem::create_directories(dir, ec) && !ec) return true;
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  const std::string why = dir + " (" + (ec ? ec.message() : std::string("not a folder")) + ")";
  message(w, kMsgFolderNotMade, why);
  return false;
}

// Keeps the regions' names in the pool's settings file; says so when it
// cannot.
void save_regions(TWindow& w, const std::string& dir, const std::vector<std::string>& regions) {
  if (write_pool_regions(dir, regions)) return;
  show_message(w, make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgRegionsWrite,
                               (dir + "/" + pool_settings_file_name).c_str()));
}

}  // namespace

void remember_pool(const std::string& dir) {
  std::vector<std::string> pools = recent_pools();
  std::erase(pools, dir);
  pools.insert(pools.begin(), dir);
  if (pools.size() > kRecentPools) pools.resize(kRecentPools);
  SetSetting(kRecentPoolsKey, joined(pools));
  SetSetting(kLastPoolKey, dir);
}

std::string last_pool() {
  return Setting(kLastPoolKey);
}

bool make_new_pool(TWindow* parent, std::string& dir) {
  if (!FolderDialog(parent, kAskNewPoolFolder, dir, true)) return false;
  TWindow none;
  TWindow& owner = parent ? *parent : none;
  if (!make_folder(owner, dir)) return false;
  if (!folder_is_empty(dir)) {
    message(owner, kMsgFolderNotEmpty, dir);
    return false;
  }
  std::vector<std::string> teams, regions;
  if (!ask_for_teams(parent, teams, regions, nullptr)) return false;
  if (!write_setup(dir + "/" + setup_file_name, teams, TPlaceMode::New)) {
    show_message(owner, make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutputWrite,
                                     (dir + "/" + setup_file_name).c_str()));
    return false;
  }
  // A key with no game decided yet, so that Load Key finds one.
  if (!write_empty_key(dir)) {
    show_message(owner, make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutputWrite,
                                     (dir + "/" + qv_key_file).c_str()));
    return false;
  }
  save_regions(owner, dir, regions);
  return true;
}

bool TMyWindow::switch_pool(const std::string& dir) {
  if (!change_dir(dir.c_str())) {
    message(*this, kMsgFolderUnusable, dir);
    return false;
  }
  start_in_pool();
  remember_pool(working_dir[0] ? working_dir : dir);
  Invalidate(true);
  refresh_standings();  // the panel follows to the new pool's folder
  return true;
}

void TMyWindow::CmPoolNew() {
  if (!CanClose()) return;
  std::string dir;
  if (make_new_pool(this, dir)) switch_pool(dir);
}

void TMyWindow::CmPoolOpen() {
  if (!CanClose()) return;
  std::string dir = working_dir;
  if (FolderDialog(this, kAskPoolFolder, dir)) switch_pool(dir);
}

TDynamicMenu TMyWindow::DynamicMenu(int id) const {
  TDynamicMenu menu;
  if (id != CM_POOLRECENT) return menu;
  menu.empty = kMsgNoRecentPools;
  const std::vector<std::string> pools = recent_pools();
  for (std::size_t i = 0; i < pools.size(); ++i) {
    // "&1 /home/pools/office": a digit to choose it by, every '&' of the
    // folder's name an ampersand.
    std::string text = i < 9 ? "&" + std::to_string(i + 1) + " " : "";
    for (const char c : pools[i]) text += c == '&' ? std::string("&&") : std::string(1, c);
    menu.items.push_back(std::move(text));
  }
  return menu;
}

void TMyWindow::DynamicMenuChoice(int id, int index) {
  if (id != CM_POOLRECENT) return;
  // The list as it is now: another window may have changed it meanwhile.
  const std::vector<std::string> pools = recent_pools();
  if (index < 0 || static_cast<std::size_t>(index) >= pools.size() || !CanClose()) return;
  switch_pool(pools[static_cast<std::size_t>(index)]);
}

void TMyWindow::CmPoolTeams() {
  // From the file as it is now: another window may have renamed a team
  // since, which this one would otherwise write back.
  reload_changed_setup();
  std::vector<std::string> old(team, team + kTeams);
  std::vector<std::string> teams = old;
  const std::string folder = pool_dir();
  std::vector<std::string> regions = read_pool_regions(folder);
  if (!ask_for_teams(this, teams, regions, has_entries() ? &old : nullptr)) return;
  if (working_dir[0]) change_dir(working_dir);
  if (!write_setup(setup_file_name, teams, TPlaceMode::Replace)) {
    show_message(*this, make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutputWrite,
                                     setup_file_name));
    return;
  }
  save_regions(*this, folder, regions);
  load_setup_file();
  Invalidate(true);
}
