#include "ui/standings_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "core/display_name.h"
#include "core/entry_file.h"
#include "core/messages.h"
#include "framework/task_runner.h"
#include "scoring/me_mark.h"
#include "scoring/payouts.h"
#include "scoring/pool.h"
#include "ui/my_window.h"
#include "ui/pool_watch.h"
#include "ui/standings_texts.h"

namespace {

TListCell number_cell(int n) {
  return {std::to_string(n), n};
}

std::string panel_name(const TEntry& e) {
  const std::string name = display_name(e);
  return name.empty() ? kNoName : name;
}

TListCell can_win_cell(TCanWin can_win) {
  switch (can_win) {
    case TCanWin::Yes:
      return {kCanWinYes, 2};
    case TCanWin::No:
      return {kCanWinNo, 1};
    case TCanWin::Unknown:
      break;
  }
  return {"", 0};
}

std::string formatted(const char* format, int count, const char* text = "") {
  char buf[kMessageSize];
  std::snprintf(buf, sizeof buf, format, count, text);
  return buf;
}

}  // namespace

std::vector<TListRow> standings_rows(const TPoolStandings& standings) {
  std::vector<TListRow> rows;
  rows.reserve(standings.entries.size());
  int leader = 0;
  for (const TPoolEntry& e : standings.entries) leader = std::max(leader, e.score.total);
  for (const TPoolEntry& e : standings.entries) {
    // The printed standings' mark, as a scoring run would print it now.
    const bool me = me_mark(e.score.total, e.score.remaining, leader,
                            standings.outcomes_played_out && e.can_win == TCanWin::No);
    rows.push_back({
        number_cell(e.place),
        {panel_name(e.entry), 0},
        {e.file_name, 0},
        number_cell(e.score.total),
        number_cell(e.score.remaining),
        can_win_cell(e.can_win),
        // Blank for a complete bracket, so that the incomplete ones stand out.
        {e.empty_picks ? std::to_string(e.empty_picks) : "", e.empty_picks},
        {me ? kMarkMe : "", me ? 1 : 0},
    });
  }
  return rows;
}

std::string standings_note(const TPoolStandings& standings) {
  // Nothing is scored under a settings file that cannot be taken.
  if (!standings.settings_error.empty()) return standings.settings_error;
  const int count = static_cast<int>(standings.entries.size());
  std::string note;
  switch (standings.key_error) {
    case TEntryReadError::None:
      note = formatted(kNoteScored, count);
      break;
    case TEntryReadError::Open:
      note = formatted(kNoteNoKey, count);
      break;
    default:
      note = formatted(kNoteBadKey, count,
                       entry_read_message(standings.key_error, "RESULT.QVR").text.c_str());
      break;
  }
  const TPoolRules& rules = standings.rules;
  if (!default_rules(rules)) note += " " + describe_rules(rules) + ".";
  if (rules.fee_cents > 0) {
    char buf[kMessageSize];
    std::snprintf(buf, sizeof buf, kNotePot,
                  format_money(rules, pot_cents(rules, standings.entries.size())).c_str());
    note += std::string(" ") + buf;
  }
  bool unknown = false;
  for (const TPoolEntry& e : standings.entries) unknown |= e.can_win == TCanWin::Unknown;
  if (!default_scoring(rules))
    note += std::string(" ") + kNoteCanWinRules;
  else if (unknown)
    note += std::string(" ") + (standings.played ? kNoteCanWinLater : kNoteCanWinUnplayed);
  if (!standings.unreadable.empty()) {
    std::string files;
    for (const std::string& f : standings.unreadable) files += (files.empty() ? "" : ", ") + f;
    char buf[kMessageSize];
    std::snprintf(buf, sizeof buf, kNoteUnreadable, files.c_str());
    note += std::string(" ") + buf;
  }
  return note;
}

TStandingsPanel::TStandingsPanel(TMyWindow& window, TFolderWatcher& watcher, TTaskRunner& tasks)
    : window_(window),
      watcher_(watcher),
      tasks_(tasks),
      panel_(kPanelTitle, {{kColumnPlace, true},
                           {kColumnName, false, true},
                           {kColumnEntry, false, false, false, true},
                           {kColumnTotal, true},
                           {kColumnRemaining, true},
                           {kColumnCanWin, false},
                           {kColumnEmpty, true, false, false, true},
                           {kColumnMe, false, false, true}}) {
  panel_.onShown = [this] { Refresh(); };
  panel_.onActivate = [this](std::size_t row) {
    if (row < files_.size()) window_.open_pool_entry(files_[row]);
  };
}

std::string TStandingsPanel::Folder() const {
  return window_.pool_dir();
}

void TStandingsPanel::SetKey(std::optional<TPoolKey> key) {
  key_ = std::move(key);
  Refresh();
}

void TStandingsPanel::Refresh() {
  if (!panel_.IsDisplayed()) return;
  const std::string folder = Folder();
  if (!watch_ || watched_ != folder) {
    // A change of the folder's files may change the standings and the marks.
    watch_ = watcher_.WatchFolder(folder, kWatchedPoolFiles, [this] {
      Refresh();
      window_.Invalidate(true);
    });
    watched_ = folder;
  }
  // The figures under way are of the folder as it was: the work stops and
  // starts again. Only once in a row, though: the next one is let finish and
  // its rows shown, and the refreshes asked for meanwhile make one more run
  // after it, so that a folder that keeps changing still shows new figures.
  if (running_ && folder == task_folder_ && restarted_) {
    again_ = true;
    return;
  }
  const bool restart = running_ && folder == task_folder_;
  Start(folder);
  restarted_ = restart;
}

void TStandingsPanel::Start(const std::string& folder) {
  task_.reset();
  again_ = false;
  running_ = true;
  task_folder_ = folder;
  panel_.SetStatus(kStatusUpdating);  // the rows stay until the new ones are ready
  // The work reads the folder and touches nothing of the panel; its result
  // shows the rows on the interface thread.
  task_ =
      tasks_.StartTask([this, folder, key = key_](const std::atomic<bool>& stop) -> TTaskResult {
        const TPool pool = TPool::read(folder, &stop);
        if (stop) return {};
        const TPoolStandings standings =
            key ? pool.standings(key->picks, &stop, pool.key_total()) : pool.standings(&stop);
        if (stop) return {};
        auto shown = std::make_shared<TShownStandings>();
        for (const TPoolEntry& e : standings.entries) shown->files.push_back(e.file_name);
        shown->rows = standings_rows(standings);
        shown->note = standings_note(standings);
        return [this, shown] { Show(std::move(*shown)); };
      });
}

void TStandingsPanel::Show(TShownStandings shown) {
  running_ = false;
  files_ = std::move(shown.files);
  panel_.SetRows(std::move(shown.rows), std::move(shown.note));
  if (again_ && panel_.IsDisplayed()) {
    Start(task_folder_);
    restarted_ = false;
  } else {
    again_ = false;
    panel_.SetStatus("");
  }
}
