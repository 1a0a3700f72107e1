// quorvane-batch import FILE... [--yes] [--skip-bad]: brackets from entries
// CSV files and entry forms checked, reported, and with --yes saved as new
// entries of the pool in the current directory.
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/entry_import.h"
#include "core/entry_import_save.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "core/setup_file.h"
#include "sys/file_input.h"
#include "ui/message_boxes.h"

namespace {

// Checks brackets from the named files against the teams and the entries already in the pool, then
// either reports only or saves the accepted ones. parse_args fills TImportArgs, and run_import
// reads, checks, plans names and counts before it decides whether to save. Nothing is saved
// without --yes, nor when something is refused, unless --skip-bad is given.
struct TImportArgs {
  std::vector<std::string> files;
  bool yes = false;
  bool skip_bad = false;
};

// Options may stand anywhere among the files. At least one file is needed, so "--yes" alone fails.
bool parse_args(const std::vector<std::string>& args, TImportArgs& out) {
  for (const std::string& a : args) {
    if (a == "--yes") {
      out.yes = true;
    } else if (a == "--skip-bad") {
      out.skip_bad = true;
    } else if (a.empty() || a.rfind("--", 0) == 0) {
      return false;
    } else {
      out.files.push_back(a);
    }
  }
  return !out.files.empty();
}

int run_import(TBatchSession&, const std::vector<std::string>& args) {
  TImportArgs parsed;
  if (!parse_args(args, parsed)) {
    std::fputs("quorvane-batch: import takes FILE... [--yes] [--skip-bad]\n", stderr);
    return kBatchUsage;
  }
  char team[kTeams][kTeamNameSize] = {};
  if (read_setup_file(setup_file_name, team) != kTeams) {
    std::fprintf(stderr, "quorvane-batch: %s does not hold the pool's 64 teams\n", setup_file_name);
    return kBatchUsage;
  }
  const std::vector<std::string> teams(team, team + kTeams);

  TImportFiles read = read_import_files(parsed.files, teams);
  for (const std::string& error : read.errors) std::printf("%s\n", error.c_str());
  const int bad_files = static_cast<int>(read.errors.size());
  const std::vector<TImportBracket>& brackets = read.brackets;

  std::vector<TImportRow> rows = check_import(brackets, teams, read_folder_entries(""));
  plan_entry_names("", rows);
  // Starts from the file errors, so a file that could not be used blocks the import just as a
  // refused bracket does.
  int refused = bad_files;
  int accepted = 0;
  for (const TImportRow& row : rows) (row.accepted() ? accepted : refused) += 1;
  // Without saving, the exit status is kBatchUsage if something was refused and --skip-bad is
  // missing, kBatchFailed if something was refused with --skip-bad, and kBatchOk if nothing was.
  if (!parsed.yes || (refused > 0 && !parsed.skip_bad)) {
    for (const TImportRow& row : rows) std::printf("%s\n", import_report_line(row).c_str());
    if (refused > 0 && !parsed.skip_bad) {
      std::printf("%d accepted, %d refused: nothing imported (--skip-bad imports the rest)\n",
                  accepted, refused);
      return kBatchUsage;
    }
    std::printf("%d accepted, %d refused: nothing imported without --yes\n", accepted, refused);
    return refused > 0 ? kBatchFailed : kBatchOk;
  }

  warn_of_writes_in_place();
  const int written = save_imported_entries("", rows);
  for (const TImportRow& row : rows) std::printf("%s\n", import_report_line(row).c_str());
  // Accepted rows that were not saved count as refused: with 10 accepted, 2 refused and 9 written
  // it prints 9 imported, 3 refused, and exits with kBatchFailed.
  std::printf("%d imported, %d refused\n", written, refused + (accepted - written));
  return written < accepted || refused > 0 ? kBatchFailed : kBatchOk;
}

const TBatchCommandRegistration kImport{
    "import",
    "import FILE... [--yes] [--skip-bad]\n"
    "                         brackets from entries CSV files and entry forms: checks every "
    "one and prints the report; --yes saves them as new entries (none when any is refused, "
    "unless --skip-bad)",
    &run_import};

}  // namespace
