/*
 * Compares an entry about to be saved with the other entries of the pool folder and asks the user
 * about what looks like a slip. entry_save_checked builds the entry from the window's state,
 * save_concerns collects the findings, and save_concerns_text turns them into one question.
 * Nothing is written here: the result only tells the caller whether to go on.
 */
#include "ui/save_checks.h"

#include <cstdio>
#include <cstring>

#include "core/folder_entries.h"
#include "core/messages.h"
#include "framework/pool_dialogs.h"
#include "ui/entry_texts.h"
#include "ui/my_window.h"

namespace {

// Gives "A", "A and B" or "A, B and C": the last name gets " and ", the ones between a comma.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

void add_line(std::string& text, const char* format, const std::string& a,
              const std::string& b = {}) {
  char line[kMessageSize];
  std::snprintf(line, sizeof line, format, a.c_str(), b.c_str());
  text += line;
  text += '\n';
}

}  // namespace

TSaveConcerns save_concerns(const std::string& folder, const TEntry& entry,
                            const std::string& own) {
  TSaveConcerns out;
  out.empty_picks = empty_picks(entry);
  for (const TFolderEntry& other : read_folder_entries(folder)) {
    // Files that cannot be read have nothing to compare, and the entry's own file would always
    // match itself.
    if (other.error != TEntryReadError::None || other.file_name == own) continue;
    // Both names must match exactly, upper and lower case included.
    if (std::strcmp(other.entry.first_name, entry.first_name) == 0 &&
        std::strcmp(other.entry.last_name, entry.last_name) == 0)
      out.same_names.push_back(other.file_name);
    // Two empty brackets are told of as missing picks.
    if (out.empty_picks < kGames && same_picks(other.entry, entry))
      out.same_picks.push_back(other.file_name);
  }
  return out;
}

std::string save_concerns_text(const TSaveConcerns& concerns, const TEntry& entry) {
  std::string text;
  if (!concerns.same_names.empty())
    add_line(text, kMsgSameNames, joined(concerns.same_names), contestant_names(entry));
  if (!concerns.same_picks.empty()) add_line(text, kMsgSamePicks, joined(concerns.same_picks));
  // A bracket with no pick at all gets its own line instead of a count of missing games.
  if (concerns.empty_picks == kGames) {
    add_line(text, kMsgNoPicks, {});
  } else if (concerns.empty_picks > 0) {
    char line[kMessageSize];
    std::snprintf(line, sizeof line, kMsgMissingPicks, concerns.empty_picks);
    text += line;
    text += '\n';
  }
  return text + kMsgSaveAnyway;
}

bool TMyWindow::entry_save_checked() {
  TEntry entry;
  std::memcpy(entry.last_name, last_name, sizeof entry.last_name);
  std::memcpy(entry.first_name, first_name, sizeof entry.first_name);
  std::memcpy(entry.picks, team_picks, sizeof entry.picks);
  // The file loaded from this pool is the one saved over, not another entry.
  const std::string own = file_was_loaded == 1 && file_from_other_dir == 0 ? last_file_name : "";
  // An empty own leaves out no file, so a new entry, or one from another folder, is compared with
  // all readable ones.
  const TSaveConcerns concerns = save_concerns(working_dir, entry, own);
  if (!concerns.any()) return true;
  // 0 is the index of the only choice, Save anyway; with any other answer the save does not go on.
  return ChoiceDialog(this, kCaptionSaveCheck, save_concerns_text(concerns, entry).c_str(),
                      {kChoiceSaveAnyway}, /*cancel_is_default=*/true) == 0;
}
