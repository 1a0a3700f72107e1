// The standings panel beside the bracket: every entry of the pool folder with
// its place, names, file, total, remaining points, whether it can still win,
// its chance of finishing first, its best and worst place, what it takes of
// the pot, and how many picks it lacks. It scores the entries itself against
// the saved key (or a key handed in), reading files only, whenever it is on
// screen and the pool may have changed: after a save or a scoring run, and
// when files of the folder change. The figures are worked out away from the
// interface thread: the standings first, then the chances; the rows as they
// were stay meanwhile, marked as updating. A double click opens an entry as
// File/Open would.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/background_task.h"
#include "framework/folder_watcher.h"
#include "framework/list_panel.h"
#include "scoring/pool.h"
#include "scoring/pool_standings.h"
#include "ui/standings_chances.h"

class TMyWindow;

// The panel's columns, in order.
enum TStandingsColumn : std::size_t {
  kStandingsPlace,
  kStandingsName,
  kStandingsEntry,
  kStandingsTotal,
  kStandingsRemaining,
  kStandingsCanWin,
  kStandingsFirst,
  kStandingsSeeded,
  kStandingsBest,
  kStandingsWorst,
  kStandingsPayout,
  kStandingsExpected,
  kStandingsEmpty,
  kStandingsMe,
  kStandingsColumns
};

// What the panel knows beside the standings: the chances once played out
// (null while under way), and of each entry that cannot win the one always
// ahead of it (always_ahead).
struct TStandingsExtras {
  const TChancesResult* chances = nullptr;
  std::vector<int> ahead;
  // Scored under hypothetical results, not the saved key.
  bool what_if = false;
};

// One entry's figures as the panel last showed them, for the bracket's
// header.
struct TEntryFigures {
  std::string file;
  int total = 0;
  int remaining = 0;
  int place = 0;
  int entries = 0;
  std::string chance;  // of finishing first, as in the panel ("" while unknown)
};

// What the panel shows of the standings, made away from the interface thread.
struct TShownStandings {
  std::vector<std::string> files;
  std::vector<TListRow> rows;
  std::string note;
  std::vector<TEntryFigures> figures;
  bool payouts = false;   // the Payout column shown
  bool expected = false;  // the expected winnings shown
};

// The panel's rows and the note under them.
std::vector<TListRow> standings_rows(const TPoolStandings& standings,
                                     const TStandingsExtras& extras = {});
std::string standings_note(const TPoolStandings& standings, const TStandingsExtras& extras = {});
// Whether the pool pays out places, and whether the chances give the
// expected winnings.
bool standings_payouts(const TPoolStandings& standings);
bool standings_expected(const TPoolStandings& standings, const TStandingsExtras& extras);
TShownStandings shown_standings(const TPoolStandings& standings,
                                const TStandingsExtras& extras = {});

class TTaskRunner;

class TStandingsPanel {
 public:
  // The panel watches the pool folder through watcher and scores it through
  // tasks.
  TStandingsPanel(TMyWindow& window, TFolderWatcher& watcher, TTaskRunner& tasks);
  TStandingsPanel(const TStandingsPanel&) = delete;
  TStandingsPanel& operator=(const TStandingsPanel&) = delete;

  TListPanel& Panel() { return panel_; }
  // Reads and scores the pool folder again when the panel is on screen, in a
  // background task; the rows follow when ready.
  void Refresh();
  // Scores under key instead of the saved one (a what-if: nothing is
  // written), or under the saved key again with nullopt; refreshes.
  void SetKey(std::optional<TPoolKey> key);
  const std::optional<TPoolKey>& Key() const { return key_; }
  // The entry file of each row, as last shown.
  const std::vector<std::string>& Files() const { return files_; }
  // The figures last shown of the entry in file, or null.
  const TEntryFigures* Figures(const std::string& file) const;
  // The work played out at once for each thread (kPanelExactWorkPerThread
  // unless set lower, to see what a larger pool would show).
  void SetExactWork(double work_per_thread) { exact_work_ = work_per_thread; }

 private:
  std::string Folder() const;
  void Start(const std::string& folder);
  // Shows the standings; false when the pool is read again at once.
  bool Show(TShownStandings shown);
  void Take(TShownStandings shown);
  // Plays out the open games of the standings last shown, and finds who is
  // ahead of each entry that cannot win, in the background.
  // sampled: the sampled chances shown, for the pass after them that plays
  // every outcome out, so that Can win is settled as the Chances dialog
  // settles it (it keeps their expected winnings).
  void StartChances(std::shared_ptr<const TPoolStandings> standings, TPoolKey key, bool what_if,
                    std::shared_ptr<const TChancesResult> sampled = nullptr);

  TMyWindow& window_;
  TFolderWatcher& watcher_;
  TTaskRunner& tasks_;
  TListPanel panel_;
  std::vector<std::string> files_;
  std::optional<TPoolKey> key_;
  std::unique_ptr<TFolderWatch> watch_;
  std::string watched_;
  // The last task, dropped before the panel goes; its folder; whether its
  // result is still to come, whether it replaced one under way, and whether a
  // refresh waits for its end.
  std::unique_ptr<TBackgroundTask> task_;
  std::string task_folder_;
  bool running_ = false;
  bool restarted_ = false;
  bool again_ = false;
  // The chances under way after the standings, dropped (and so stopped)
  // when the pool changes.
  std::unique_ptr<TBackgroundTask> chances_task_;
  std::vector<TEntryFigures> figures_;
  double exact_work_ = kPanelExactWorkPerThread;
};
