// The standings panel beside the bracket: every entry of the pool folder with
// its place, names, file, total, remaining points, whether it can still win,
// and how many picks it lacks. It scores the entries itself against the
// saved key, reading files only, whenever it is on screen and the pool may
// have changed: after a save or a scoring run, and when files of the folder
// change. The figures are worked out away from the interface thread; the rows
// as they were stay meanwhile, marked as updating. A double click opens an
// entry as File/Open would.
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

class TMyWindow;

// What the panel shows of the standings, made away from the interface thread.
struct TShownStandings {
  std::vector<std::string> files;
  std::vector<TListRow> rows;
  std::string note;
};

// The panel's rows and the note under them.
std::vector<TListRow> standings_rows(const TPoolStandings& standings);
std::string standings_note(const TPoolStandings& standings);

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

 private:
  std::string Folder() const;
  void Start(const std::string& folder);
  void Show(TShownStandings shown);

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
};
