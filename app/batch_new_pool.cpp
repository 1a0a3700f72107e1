// quorvane-batch new-pool DIR --teams FILE [--rules FILE]: a new pool in an
// empty (or new) folder, its setup file made from a list of the 64 teams and
// its settings file from a file of rules.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/file_names.h"
#include "core/key_history.h"
#include "core/pool_settings.h"
#include "core/team_list.h"
#include "sys/file_input.h"
#include "sys/file_output.h"

namespace {

// Makes a new pool folder from a team list and an optional rules file. Both inputs are read whole,
// up to a size limit, and parsed before the folder is touched, so a bad argument or list ends with
// the usage status and leaves nothing behind. After that the folder is made and the setup file,
// the empty key and the settings are written in that order, the first failure ending the run with
// the failed status.
constexpr std::size_t kListLimit = 1 << 20;

// Reads the file what (its kind, for the messages) whole into text; false,
// said on stderr, when it cannot.
bool read_list(const std::string& path, const char* what, std::string& text) {
  const TReadResult read = read_file(path.c_str(), text, kListLimit);
  if (!read || read.status == TReadStatus::ReadFailed) {
    std::fprintf(stderr, "quorvane-batch: cannot read the %s %s\n", what, path.c_str());
    return false;
  }
  if (read.status == TReadStatus::TooLong) {
    std::fprintf(stderr, "quorvane-batch: the %s %s is longer than %zu bytes\n", what, path.c_str(),
                 kListLimit);
    return false;
  }
  return true;
}

int run_new_pool(TBatchSession&, const std::vector<std::string>& args) {
  std::string teams_file, rules_file;
  // The folder plus pairs of option and value make an odd count: DIR --teams FILE is 3, while DIR
  // --teams is 2 and refused.
  bool usage = args.empty() || args[0].empty() || args.size() % 2 == 0;
  for (std::size_t i = 1; !usage && i + 1 < args.size(); i += 2) {
    // An unknown option also lands on rules_file here, but the test below refuses it before
    // anything is assigned. A value already filled means the option was given twice, which is
    // refused too.
    std::string& value = args[i] == "--teams" ? teams_file : rules_file;
    if ((args[i] != "--teams" && args[i] != "--rules") || !value.empty() || args[i + 1].empty())
      usage = true;
    else
      value = args[i + 1];
  }
  if (usage || teams_file.empty()) {
    std::fputs("quorvane-batch: new-pool takes DIR --teams FILE [--rules FILE]\n", stderr);
    return kBatchUsage;
  }
  const std::string& dir = args[0];
  std::string text;
  if (!read_list(teams_file, "team list", text)) return kBatchUsage;
  // The rules are read and checked before anything is made.
  std::string rules;
  if (!rules_file.empty()) {
    if (!read_list(rules_file, "rules file", rules)) return kBatchUsage;
    // Parsed only as a check: the settings file later receives the text of the rules file as it
    // was read, not a rewritten form of the parsed settings.
    const TPoolSettingsRead settings = parse_pool_settings(rules, rules_file.c_str());
    if (!settings.ok()) {
      std::fprintf(stderr, "quorvane-batch: %s\n", settings.error.c_str());
      return kBatchUsage;
    }
  }
  const TTeamList list = parse_team_list(text);
  if (!list.ok()) {
    // Every error of the list is printed, so that they can be mended in one go.
    for (const TMessage& m : list.errors)
      std::fprintf(stderr, "%s: %s\n", m.caption, m.text.c_str());
    return kBatchUsage;
  }
  // A pool of its own: a folder that is new or empty.
  std::error_code ec;
  // An existing path passes only as an empty directory. If is_empty itself fails it returns false,
  // so a folder that cannot be looked into is refused as well.
  if (std::filesystem::exists(dir, ec) &&
      (!std::filesystem::is_directory(dir, ec) || !std::filesystem::is_empty(dir, ec))) {
    std::fprintf(stderr, "quorvane-batch: %s is not an empty folder; a new pool needs one\n",
                 dir.c_str());
    return kBatchUsage;
  }
  std::filesystem::create_directories(dir, ec);
  // The error code is tested rather than the returned bool, which is also false when the folder
  // already exists, and an empty existing folder is allowed.
  if (ec) {
    std::fprintf(stderr, "quorvane-batch: cannot make the folder %s\n", dir.c_str());
    return kBatchFailed;
  }
  const std::string setup = dir + "/" + setup_file_name;
  const std::string content = format_setup_file(list.teams);
  if (replace_file(
          setup.c_str(), [&](TOutputFile& out) { return out.write(content); }, TPlaceMode::New) !=
      TReplaceResult::Ok) {
    std::fprintf(stderr, "quorvane-batch: cannot write %s\n", setup.c_str());
    return kBatchFailed;
  }
  if (!write_empty_key(dir)) {
    std::fprintf(stderr, "quorvane-batch: cannot write %s/%s\n", dir.c_str(), qv_key_file);
    return kBatchFailed;
  }
  if (!rules_file.empty()) {
    const std::string settings = dir + "/" + pool_settings_file_name;
    if (replace_file(
            settings.c_str(), [&](TOutputFile& out) { return out.write(rules); },
            TPlaceMode::New) != TReplaceResult::Ok) {
      std::fprintf(stderr, "quorvane-batch: cannot write %s\n", settings.c_str());
      return kBatchFailed;
    }
  }
  // Stays empty without a rules file, so the closing message names only the files that were
  // written.
  const std::string with_rules =
      rules_file.empty() ? "" : std::string(", ") + pool_settings_file_name + " with its rules";
  std::printf("New pool in %s: %s written with 64 teams, %s with no game decided%s\n", dir.c_str(),
              setup_file_name, qv_key_file, with_rules.c_str());
  return kBatchOk;
}

const TBatchCommandRegistration kNewPool{
    "new-pool",
    "new-pool DIR --teams FILE [--rules FILE]\n"
    "                         a new pool in the empty or new folder DIR: SETUP.QVS from FILE, "
    "64 team names one a line in bracket order, or \"name,seed\" lines; POOL.QVS from the "
    "rules FILE, checked as the pool reads it",
    &run_new_pool};

}  // namespace
