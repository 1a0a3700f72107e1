// quorvane-batch entry-form FILE.html: the pool's entry form page, for
// contestants to fill in and send back as the form's text file.
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/entry_form_page.h"
#include "core/file_names.h"
#include "core/pool_settings.h"
#include "core/report_file.h"
#include "core/setup_file.h"

namespace {

// Writes the pool's entry form as one HTML page, made from the 64 team names and the rules in the
// pool settings. Everything is read and checked before the file is written, so a bad setup leaves
// no page behind. Errors go straight to standard error and not through the session, so each one
// returns its own exit status.
int run_entry_form(TBatchSession&, const std::vector<std::string>& args) {
  // A name starting with "--" is refused, so a mistyped option does not become a file name.
  if (args.size() != 1 || args[0].empty() || args[0].rfind("--", 0) == 0) {
    std::fputs("quorvane-batch: entry-form takes FILE.html\n", stderr);
    return kBatchUsage;
  }
  const std::string& file = args[0];
  if (refuse_pool_file_name(file, "write the page into")) return kBatchUsage;
  char team[kTeams][kTeamNameSize] = {};
  // The return value is compared with the full count: 63 teams are refused just as none are.
  if (read_setup_file(setup_file_name, team) != kTeams) {
    std::fprintf(stderr, "quorvane-batch: %s does not hold the pool's 64 teams\n", setup_file_name);
    return kBatchUsage;
  }
  const TPoolSettingsRead settings = read_pool_settings(".");
  if (!settings.ok()) {
    std::fprintf(stderr, "quorvane-batch: %s\n", settings.error.c_str());
    return kBatchUsage;
  }
  const std::string page =
      entry_form_page(std::vector<std::string>(team, team + kTeams), settings.settings.rules);
  if (const TReportWrite written = write_report_file(file, page); written != TReportWrite::Ok) {
    const TMessage m = report_write_message(written, file);
    std::fprintf(stderr, "%s: %s\n", m.caption, m.text.c_str());
    return kBatchFailed;
  }
  std::printf("Entry form written to %s\n", file.c_str());
  return kBatchOk;
}

const TBatchCommandRegistration kEntryForm{
    "entry-form",
    "entry-form FILE.html\n"
    "                         the pool's entry form: a page to open in a browser, click a "
    "bracket and send back the file it gives, which import reads",
    &run_entry_form};

}  // namespace
