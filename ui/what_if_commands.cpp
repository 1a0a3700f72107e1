// View/What If: the result key shown with hypothetical results. A click on a
// team of an open game makes it the winner there, and the standings panel
// follows; the key on disk is never touched unless the results are applied
// to it, through the key's own save (its question, its history).
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "framework/task_runner.h"
#include "scoring/pool.h"
#include "scoring/what_if_key.h"
#include "scoring/what_if_rooting.h"
#include "ui/entry_texts.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/standings_panel.h"
#include "ui/what_if_texts.h"

struct TMyWindow::TWhatIfGuide {
  TPoolKey key;
  TChancesResult chances;
  std::vector<TEntry> entries;
  std::vector<std::string> teams;
};

void TMyWindow::CmViewWhatIf() {
  if (what_if_) {
    end_what_if();
    return;
  }
  // The mode shows the key as saved: edits of the bracket shown are asked
  // about first.
  if (!CanClose()) return;
  char r_s[kFileNameSize];
  if (!OpenFile(r_s, ALG_RESULT_KEY, ALG_QUIET)) return;  // said why
  std::memcpy(what_if_base_, team_picks, sizeof what_if_base_);
  what_if_ = true;
  what_if_changed();
}

void TMyWindow::end_what_if() {
  if (!what_if_) return;
  what_if_ = false;
  what_if_task_.reset();
  what_if_guide_.reset();
  std::memcpy(team_picks, what_if_base_, sizeof team_picks);
  not_saved_data = 0;
  forget_edits();
  standings_panel_->SetKey(std::nullopt);
  Invalidate(true);
}

void TMyWindow::CmWhatIfReset() {
  if (!what_if_) return;
  std::memcpy(team_picks, what_if_base_, sizeof team_picks);
  what_if_changed();
}

int TMyWindow::what_if_results() const {
  return what_if_ ? hypothetical_results(what_if_base_, team_picks) : 0;
}

void TMyWindow::what_if_changed() {
  TPoolKey key;
  std::memcpy(key.picks, team_picks, sizeof key.picks);
  standings_panel_->SetKey(key);
  Invalidate(true);
  // The rooting guide of the last key is of no use now; the next tip asks
  // for the new key's.
  what_if_task_.reset();
}

void TMyWindow::start_what_if_guide() {
  TPoolKey key;
  std::memcpy(key.picks, team_picks, sizeof key.picks);
  // Beside the interface thread, and only once a tip is asked for, so that
  // clicks in a row cost the standings panel's work alone.
  what_if_task_ = TaskRunner().StartTask(
      [this, folder = pool_dir(), key](const std::atomic<bool>& stop) -> TTaskResult {
        const TPool pool = TPool::read(folder, &stop);
        auto guide = std::make_shared<TWhatIfGuide>();
        guide->key = key;
        TChancesOptions options;
        options.places = false;
        options.cancel = &stop;
        guide->chances = pool.chances(key.picks, options);
        guide->entries = pool.brackets();
        guide->teams = pool.teams();
        if (stop || guide->chances.cancelled) return [] {};
        return [this, guide = std::shared_ptr<const TWhatIfGuide>(std::move(guide))] {
          what_if_guide_ = guide;
        };
      });
}

bool TMyWindow::what_if_guide_ready() const {
  return what_if_ && what_if_guide_ &&
         std::memcmp(what_if_guide_->key.picks, team_picks, sizeof team_picks) == 0;
}

std::string TMyWindow::ToolTipAt(const TPoint& point) {
  int column = 0;
  int row = 0;
  if (!what_if_ || !team_at(point, column, row) || column > 5) return {};
  const int slot = row / 2;
  const int team = column == 0 ? row : team_picks[column - 1][row];
  if (team < 0 || what_if_base_[column][slot] != -1) return {};
  if (!what_if_guide_ready() && !what_if_task_) start_what_if_guide();
  if (!what_if_guide_ready()) return kWhatIfGuideWorking;
  return rooting_tip(what_if_guide_->chances, what_if_guide_->entries, what_if_guide_->teams,
                     column, slot, team);
}

void TMyWindow::what_if_correction(int column, int row, int button) {
  if (button == 0) {
    // The team at (column, row) wins its game of round column.
    if (column > 5) return;
    const int game = row / 2;
    if (what_if_base_[column][game] != -1) return;  // a real result
    const int advanced = column == 0 ? row : team_picks[column - 1][row];
    if (advanced == -1) return;
    team_picks[column][game] = static_cast<int16>(advanced);
  } else {
    // The result shown at (column, row), of round column - 1, goes.
    if (column < 1 || what_if_base_[column - 1][row] != -1) return;
    team_picks[column - 1][row] = -1;
  }
  QC_team_picks();
  // The real results stay whatever the pick rules made of the others.
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < games_in_round(r); ++s)
      if (what_if_base_[r][s] != -1) team_picks[r][s] = what_if_base_[r][s];
  what_if_changed();
}

void TMyWindow::CmWhatIfFavourites() {
  if (!what_if_) return;
  favourites_win_rest(team_picks);
  what_if_changed();
}

void TMyWindow::CmWhatIfEntryPicks() {
  if (!what_if_) return;
  const std::vector<TFolderEntry> entries = read_folder_entries(working_dir);
  TRowChoice choice;
  choice.caption = kCaptionChooseWhatIfEntry;
  choice.heading = kWhatIfEntryHeading;
  choice.columns = {kColumnFile, kColumnContestant};
  choice.accept = "OK";
  std::vector<const TFolderEntry*> shown;
  for (const TFolderEntry& e : entries) {
    if (e.error != TEntryReadError::None) continue;
    choice.rows.push_back({e.file_name, contestant_names(e.entry)});
    shown.push_back(&e);
  }
  if (shown.empty()) return;
  const int chosen = ChooseRow(this, choice);
  if (chosen < 0 || chosen >= static_cast<int>(shown.size())) return;
  const TFolderEntry& entry = *shown[static_cast<std::size_t>(chosen)];
  // All its remaining picks come true: from the real results, whatever was
  // supposed before.
  std::memcpy(team_picks, what_if_base_, sizeof team_picks);
  picks_win_rest(team_picks, entry.entry.picks);
  what_if_changed();

  // How it would end: its total and place under that key.
  const TPool pool = TPool::read(pool_dir());
  const TPoolStandings standings = pool.standings(team_picks, nullptr, pool.key_total());
  char text[kMessageSize] = {};
  if (!standings.settings_error.empty()) {
    std::snprintf(text, sizeof text, kMsgWhatIfEntryUnscored, standings.settings_error.c_str());
  } else {
    for (const TPoolEntry& e : standings.entries) {
      if (e.file_name != entry.file_name) continue;
      std::snprintf(text, sizeof text, kMsgWhatIfEntryEnds, contestant_names(e.entry).c_str(),
                    e.file_name.c_str(), e.score.total, e.place,
                    static_cast<int>(standings.entries.size()));
    }
  }
  show_message(*this, make_message(kCaptionWhatIf, TMessageIcon::None, "%s", text));
}

void TMyWindow::CmWhatIfApply() {
  if (!what_if_) return;
  if (what_if_results() == 0) {
    MessageBox(kMsgWhatIfNothingToApply, kCaptionWhatIf, MB_OK);
    return;
  }
  if (!key_save_asked()) return;
  FileSave(ALG_RESULT_KEY, 0);
  // Saved when the key on disk now holds what is shown: the mode goes on
  // from it, with nothing hypothetical left.
  TEntry saved;
  if (read_entry_file(pool_file(qv_key_file).c_str(), saved) != TEntryReadError::None ||
      std::memcmp(saved.picks, team_picks, sizeof saved.picks) != 0)
    return;
  std::memcpy(what_if_base_, team_picks, sizeof what_if_base_);
  what_if_changed();
}
