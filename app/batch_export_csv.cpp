// quorvane-batch export-csv FILE: the pool's entries as an entries CSV file,
// the form import reads.
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/entry_csv.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/report_file.h"
#include "core/setup_file.h"

namespace {

// Writes the entries of the current directory into one CSV file and reports how many could be
// read. The setup file must give all 64 team names first, because the formatter needs them.
// Entries that cannot be read do not stop the export, but they do change its exit status.
int run_export_csv(TBatchSession&, const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].empty() || args[0].rfind("--", 0) == 0) {
    std::fputs("quorvane-batch: export-csv takes FILE\n", stderr);
    return kBatchUsage;
  }
  const std::string& file = args[0];
  // Checked before anything is read or written, so one of the pool's own files is never replaced
  // by the CSV.
  if (refuse_pool_file_name(file, "write the CSV into")) return kBatchUsage;
  char team[kTeams][kTeamNameSize] = {};
  if (read_setup_file(setup_file_name, team) != kTeams) {
    std::fprintf(stderr, "quorvane-batch: %s does not hold the pool's 64 teams\n", setup_file_name);
    return kBatchUsage;
  }
  const std::vector<TFolderEntry> entries = read_folder_entries("");
  const std::string csv =
      format_entries_csv(entries, std::vector<std::string>(team, team + kTeams));
  if (const TReportWrite written = write_report_file(file, csv); written != TReportWrite::Ok) {
    const TMessage m = report_write_message(written, file);
    std::fprintf(stderr, "%s: %s\n", m.caption, m.text.c_str());
    return kBatchFailed;
  }
  int written = 0;
  int unreadable = 0;
  // Runs only once the file is written, so the counts are not printed for a failed export.
  for (const TFolderEntry& e : entries) {
    if (e.error == TEntryReadError::None) {
      ++written;
    } else {
      std::fprintf(stderr, "%s: cannot be read, left out\n", e.file_name.c_str());
      ++unreadable;
    }
  }
  std::printf("%d entries written to %s\n", written, file.c_str());
  // With ten entries of which one is unreadable, the file is written, the line says 9 and the exit
  // status is still kBatchFailed.
  return unreadable > 0 ? kBatchFailed : kBatchOk;
}

const TBatchCommandRegistration kExportCsv{
    "export-csv",
    "export-csv FILE\n"
    "                         the pool's entries as an entries CSV file, one row a contestant, "
    "as import reads it",
    &run_export_csv};

}  // namespace
