// Scoring/Key History: the keys kept before each save of the key, what the
// save after each changed, and restoring one.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/key_history.h"
#include "core/messages.h"
#include "framework/message_box.h"
#include "framework/task_dialogs.h"
#include "sys/directory.h"
#include "ui/key_history_texts.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"

namespace {

// An index outside 0 to kTeams - 1 means that no winner is set. A team without a name is shown by
// its number counted from 1: index 4 gives "team 5".
std::string team_of(const char team[][kTeamNameSize], int16 t) {
  if (t < 0 || t >= kTeams) return kHistoryUndecided;
  if (team[t][0]) return team[t];
  return "team " + std::to_string(t + 1);
}

// Rounds and slots count from 0 but are shown from 1: round 0, slot 2 gives "Round 1, game 3". The
// last round is named without numbers.
std::string game_of(const TGameChange& g) {
  if (g.round == kRounds - 1) return kHistoryFinal;
  char text[64];
  std::snprintf(text, sizeof text, kHistoryGame, g.round + 1, g.slot + 1);
  return text;
}

// Game by game, what the next key made of this one.
std::string change_details(const char team[][kTeamNameSize], const int16 before[][kSlots],
                           const int16 after[][kSlots]) {
  const std::vector<TGameChange> changes = key_differences(before, after);
  if (changes.empty()) return kHistoryNoChange;
  std::string out;
  // One line a game, such as "Round 1, game 3: not decided, then team 5".
  for (const TGameChange& g : changes)
    out +=
        game_of(g) + ": " + team_of(team, g.before) + kHistoryThen + team_of(team, g.after) + "\n";
  return out;
}

}  // namespace

// Fills three lists in step, the table's rows, their details and copy_of_row, and gives the table
// a callback that restores the chosen copy. A row added to one list must be added to the others at
// the same place.
void TMyWindow::CmScoreHistory() {
  const std::string dir = pool_dir();
  const std::vector<TKeyCopy> copies = list_key_history(dir);
  if (copies.empty()) {
    MessageBox(kMsgNoKeyHistory, kCaptionKeyHistory, MB_OK);
    return;
  }
  TEntry now;
  // A missing key and an unreadable one both count as no key in use.
  const bool has_key =
      read_entry_file(pool_file(qv_key_file).c_str(), now) == TEntryReadError::None;

  TTable table;
  table.caption = kCaptionKeyHistory;
  table.heading = kHistoryHeading;
  table.columns = {{kHistoryNumber, true},
                   {kHistoryKept, false},
                   {kHistoryDecided, true},
                   {kHistoryChanged, false}};
  table.details_hint = kHistoryDetailsHint;
  // Newest first, the key in use above them all.
  table.sort_column = 1;
  table.sort_descending = true;
  // The key in use first, then the copies from the newest back.
  table.rows.push_back({"", has_key ? kHistoryInUse : kHistoryNoKey,
                        has_key ? std::to_string(decided_games(now.picks)) : "", ""});
  table.details.push_back(has_key ? kHistoryInUseDetails : "");
  // Leads from a row back to its index in copies; -1 stands for the key in use. Three copies give
  // {-1, 2, 1, 0}.
  std::vector<int> copy_of_row{-1};
  for (int i = static_cast<int>(copies.size()) - 1; i >= 0; --i) {
    const TKeyCopy& c = copies[static_cast<std::size_t>(i)];
    // Each copy is compared with the key that followed it: of three copies, 0 with 1, 1 with 2,
    // and 2, the newest, with the key in use.
    const int16(*next)[kSlots] = i + 1 < static_cast<int>(copies.size())
                                     ? copies[static_cast<std::size_t>(i) + 1].picks
                                     : now.picks;
    table.rows.push_back({std::to_string(c.number), c.time,
                          c.readable ? std::to_string(decided_games(c.picks)) : kHistoryUnreadable,
                          c.readable ? key_change_summary(compare_keys(c.picks, next)) : ""});
    table.details.push_back(c.readable ? change_details(team, c.picks, next) : "");
    copy_of_row.push_back(i);
  }
  table.choose_label = kHistoryRestore;
  // The callback refers to dir, copies and copy_of_row of this call, so it must not run after the
  // method has returned. It returns true only when the key was restored.
  table.choose = [&](int row) {
    // Row 0 is the key in use: there is nothing to restore.
    if (row <= 0 || row >= static_cast<int>(copy_of_row.size())) return false;
    const TKeyCopy& copy = copies[static_cast<std::size_t>(copy_of_row[row])];
    char question[kMessageSize];
    std::snprintf(question, sizeof question, kMsgRestoreKey, copy.number, copy.time.c_str());
    if (MessageBox(question, kCaptionKeyHistory, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES)
      return false;
    // The key shown is read again after the restore: its edits are asked
    // about first.
    const bool key_shown = is_key_name(first_name);
    // Asked before the restore, so that Cancel leaves the key on disk as it was. An entry on
    // screen is not replaced, so its edits need no question.
    if (key_shown && !CanClose()) return false;
    const TRestoreResult result = restore_key(dir, copy, std::time(nullptr));
    if (result != TRestoreResult::Ok) {
      // The message and the file it names are chosen by the same result: the copy when it cannot
      // be read, the history folder when the key in use could not be kept, otherwise the key file.
      const char* text = result == TRestoreResult::Unreadable   ? kMsgFormatError
                         : result == TRestoreResult::KeepFailed ? kMsgKeyNotKept
                                                                : kMsgOutputWrite;
      const std::string subject = result == TRestoreResult::Unreadable ? copy.path
                                  : result == TRestoreResult::KeepFailed
                                      ? pool_file(kKeyHistoryFolder)
                                      : pool_file(qv_key_file);
      show_message(
          *this, make_message(kCaptionFileError, TMessageIcon::Exclamation, text, subject.c_str()));
      return false;
    }
    if (key_shown) {
      // working_dir is empty when the folder's name did not fit in it; the current folder is then
      // left alone.
      if (working_dir[0]) change_dir(working_dir);
      char r_s[20];
      OpenFile(r_s, ALG_RESULT_KEY, ALG_QUIET);
    }
    Invalidate(true);  // an entry's marks follow the key
    refresh_standings();
    char done[kMessageSize];
    std::snprintf(done, sizeof done, kMsgKeyRestored, copy.number, copy.time.c_str());
    // The finished text goes through "%s", so that a percent sign in it is not taken for a format.
    show_message(*this, make_message(kCaptionFileSaved, TMessageIcon::None, "%s", done));
    return true;
  };
  ShowTable(this, table);
}
