/*
 * Turns a pool folder into the TPool the chances are counted on, and writes the finished table
 * back into that folder. Gathering checks the rules first, then the result file, and loads entries
 * only after both pass. A refusal comes back as a stopped TRunStatus and leaves the caller's pool
 * as it was.
 */
#include "scoring/chances_pool.h"

#include <cstdio>
#include <cstring>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/pool_settings.h"
#include "scoring/chances.h"
#include "scoring/messages.h"
#include "sys/file_output.h"

TRunStatus gather_chances_pool(TScoringRun& run, TPool& pool) {
  // Rules the engine does not count would give figures of another pool.
  const TPoolSettingsRead settings = read_pool_settings(run.folder);
  if (!settings.ok())
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Exclamation, "%s", settings.error.c_str()));
  const TPoolRules& rules = settings.settings.rules;
  if (!chances_count_rules(rules)) {
    char why[kMessageSize];
    std::snprintf(why, sizeof why, kMsgChancesLargeTotals, kChancesMaxTotal,
                  describe_rules(rules).c_str(), largest_total(rules));
    // The finished text goes in as an argument of "%s", so a percent sign in it is not read as a
    // format.
    return TRunStatus::Stop(make_message(kCaptionFileError, TMessageIcon::Exclamation, "%s", why));
  }
  TEntry key;
  const TEntryReadError error = read_entry_file(run.key_path().c_str(), key);
  const std::string key_name = run.key_name();
  if (error == TEntryReadError::Open)
    return TRunStatus::Stop(make_message(kCaptionFileError, TMessageIcon::Exclamation,
                                         kMsgNoResultFile, key_name.c_str()));
  if (error != TEntryReadError::None)
    return TRunStatus::Stop(entry_read_message(error, key_name.c_str()));
  // The engine ranks tied totals as tied, not by the final's total.
  if (rules.tie_breaker == TTieBreaker::FinalTotal && key.tie_break != kNoTieBreak) {
    // Room for any 32-bit int: "-2147483648" takes 11 characters and the terminating zero.
    char total[16];
    std::snprintf(total, sizeof total, "%d", key.tie_break);
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgChancesTieBreak, total));
  }

  if (TRunStatus st = make_entry_list(run); st.stopped) return st;
  const auto* list = run.written_list(all_file_list);
  std::vector<TEntry> brackets;
  std::vector<std::string> files;
  brackets.reserve(list->lines.size());
  files.reserve(list->lines.size());
  for (const std::string& line : list->lines) {
    const std::optional<std::size_t> index = run.load(line);
    if (!index) continue;  // reported; left out as the run leaves it out
    // Both vectors grow together, so one index means the same entry in each: if the second of
    // three lines fails to load, index 1 is the third line's entry and file name.
    brackets.push_back(run.entries()[*index].entry);
    files.push_back(run.entries()[*index].file_name);
  }
  pool = TPool(run.folder, std::vector<std::string>(run.team, run.team + kTeams), key.picks,
               std::move(brackets), std::move(files));
  // Has to follow the assignment above, which replaces the whole pool and any rules set before it.
  pool.set_rules(settings.settings.rules);
  return {};
}

TRunStatus write_chances_file(const std::string& folder, const std::string& table) {
  TOutputFile out(in_folder(folder, chances_file).c_str());
  if (!out)
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutputOpen, chances_file));
  out.write(table);
  return finish_output(out);
}
