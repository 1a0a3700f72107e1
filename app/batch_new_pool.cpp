// quorvane-batch new-pool DIR --teams FILE: a new pool in an empty (or new)
// folder, its setup file made from a list of the 64 teams.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/file_names.h"
#include "core/key_history.h"
#include "core/team_list.h"
#include "sys/file_input.h"
#include "sys/file_output.h"

namespace {

int run_new_pool(TBatchSession&, const std::vector<std::string>& args) {
  if (args.size() != 3 || args[1] != "--teams" || args[0].empty() || args[2].empty()) {
    std::fputs("quorvane-batch: new-pool takes DIR --teams FILE\n", stderr);
    return kBatchUsage;
  }
  const std::string& dir = args[0];
  std::string text;
  constexpr std::size_t kTeamListLimit = 1 << 20;
  const TReadResult read = read_file(args[2].c_str(), text, kTeamListLimit);
  if (!read || read.status == TReadStatus::ReadFailed) {
    std::fprintf(stderr, "quorvane-batch: cannot read the team list %s\n", args[2].c_str());
    return kBatchUsage;
  }
  if (read.status == TReadStatus::TooLong) {
    std::fprintf(stderr, "quorvane-batch: the team list %s is longer than %zu bytes\n",
                 args[2].c_str(), kTeamListLimit);
    return kBatchUsage;
  }
  const TTeamList list = parse_team_list(text);
  if (!list.ok()) {
    for (const TMessage& m : list.errors)
      std::fprintf(stderr, "%s: %s\n", m.caption, m.text.c_str());
    return kBatchUsage;
  }
  // A pool of its own: a folder that is new or empty.
  std::error_code ec;
  if (std::filesystem::exists(dir, ec) &&
      (!std::filesystem::is_directory(dir, ec) || !std::filesystem::is_empty(dir, ec))) {
    std::fprintf(stderr, "quorvane-batch: %s is not an empty folder; a new pool needs one\n",
                 dir.c_str());
    return kBatchUsage;
  }
  std::filesystem::create_directories(dir, ec);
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
  std::printf("New pool in %s: %s written with 64 teams, %s with no game decided\n", dir.c_str(),
              setup_file_name, qv_key_file);
  return kBatchOk;
}

const TBatchCommandRegistration kNewPool{
    "new-pool",
    "new-pool DIR --teams FILE\n"
    "                         a new pool in the empty or new folder DIR: SETUP.QVS from FILE, "
    "64 team names one a line in bracket order, or \"name,seed\" lines",
    &run_new_pool};

}  // namespace
