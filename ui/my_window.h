// The main window: it holds the pool state (the open bracket, the team names,
// the flags) and carries out every menu command and mouse click.
//
// Its members are thin: the pool's rules, files and scoring are plain
// functions of core/ and scoring/; a member calls them, shows their messages
// and copies their results into the pool state. The members are defined by
// area: ui/pool_state.cpp, ui/entry_files.cpp, ui/file_commands.cpp,
// ui/scoring_commands.cpp, ui/bracket_paint.cpp, ui/standings_paint.cpp,
// ui/pick_editing.cpp, ui/print_commands.cpp, ui/shell_commands.cpp.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "framework/dialogs.h"
#include "framework/pen.h"
#include "framework/printer.h"
#include "framework/window.h"
#include "ui/entry_on_disk.h"
#include "ui/path_sizes.h"
#include "ui/undo_history.h"

class TOutputFile;
struct TRunStatus;
class TScoringRun;
class TKnownChances;
class TStandingsPanel;
class TFolderWatch;
class TSavedKey;
template <class T>
class TReadOnChange;
class TBackgroundTask;

constexpr std::size_t kSetupCompareLimit = 1 << 20;

class TMyWindow : public TWindow {
 public:
  explicit TMyWindow(TWindow* parent = nullptr);
  ~TMyWindow() override;

  bool CanClose() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void PaintScreen(TDC& dc, TRect& rect) override;
  // The bracket's field, 640 by 440 units, which the screen scales.
  TSize LogicalSize() const override { return TSize(640, 440); }
  bool Find(TEventKind kind, int id, unsigned modKeys, TPoint& point) override;
  // "ENTRY002.QVR - Bernard Worthington-Blakesly", the key's "RESULT.QVR -
  // Result Key", or "New entry"; modified while there are unsaved edits
  // (ui/window_title.cpp).
  TDocumentTitle DocumentTitle() const override;
  bool IsCommandChecked(int id) const override;
  // Undo and Redo only while there is something to undo or redo.
  bool IsCommandEnabled(int id) const override;

  // Pool state, in declaration order.
  int16 PenSize;
  int16 team_picks[kRounds][kSlots];
  int16 file_save_inx;
  TPen* Pen;
  TOpenSaveDialog::TData* FileData;
  TPrinter* Printer;
  char team[kTeams][kTeamNameSize];
  char working_dir[kWorkingDirSize];
  char last_name[kNameSize];
  char first_name[kNameSize];
  char last_file_name[kFileNameSize];
  int16 not_saved_data;
  int16 scoring_done;
  int16 file_was_loaded;
  int16 xlineL[7];
  int16 xlineR[6];
  int16 yline[7];
  int16 xtext[1];
  int16 ytext[1];

  // Whether an entry's decided picks are marked against the result key.
  bool show_marks = true;
  // The bracket's guess of the final's total points (the key's: the real
  // total) as its file held it, kept by a save; kNoTieBreak for none.
  int tie_break = kNoTieBreak;
  // 1 while the bracket shown was loaded from a folder other than the
  // working directory: it is saved as a new entry of this pool, never over a
  // pool file that happens to have its name.
  int16 file_from_other_dir = 0;
  // The entry file as it was when the window last loaded or saved it (not
  // known for the key or a new bracket): a save over a file that another
  // program has changed since asks first, and one that was renamed follows
  // it to its new name.
  TEntryOnDisk loaded_entry;
  // The setup file as the team names were last read from it (its first
  // kSetupCompareLimit bytes).
  std::string loaded_setup;
  // The edits of the bracket shown, to undo and redo.
  TUndoHistory undo_history;
  // Scoring/Begin under a key other than the pool's (quorvane-batch --key):
  // the key read from hypothetical_key_file and the run's lists and
  // standings kept in hypothetical_run_folder (a scratch folder), so that
  // nothing in the pool folder is written. Empty: the pool's own key.
  std::string hypothetical_key_file;
  std::string hypothetical_run_folder;
  // The standings file of the last scoring run, as the printout reads it.
  std::string standings_file() const;

  // Pick rules (ui/pool_state.cpp).
  void clear_team_picks();
  void QC_team_picks();

  // Entry files, the key and the setup file (ui/entry_files.cpp).
  // Reads one line of an entry file, at most 98 characters, into r_s0, which
  // holds at least 99 bytes; 0 and a message at end of file.
  int read_one_text_line(std::FILE* fh, char* r_s0);
  // Reads the team names from the pool folder's setup file.
  void load_setup_file();
  // Reads the team names again when the setup file no longer holds what they
  // were read from (another window renamed a team); true when it did.
  bool reload_changed_setup();
  // file_name holds at least 20 bytes; it is only ever shortened, or
  // overwritten with "RESULT.QVR" in key mode.
  int OpenFile(char* file_name, int alg, int alg_0);
  void FileSave(int alg, int alg_0);
  // Takes the entry's new name into last_file_name when its file was renamed
  // since it was loaded; otherwise what became of it.
  TEntryDiskCheck follow_renamed_entry();
  // Finds the next free entry name into out_file (at least 13 bytes).
  // Returns 1, or 0 after "Too many files used!" when all 1000 are taken.
  int set_next_file_inx(char* out_file);
  // The file name in the pool folder, the working directory (in the current
  // directory when it is not known).
  std::string pool_file(const char* name) const;

  // File commands (ui/file_commands.cpp).
  void CmFileNew();
  void CmFileOpen();
  void CmFileSave();
  void CmScoreLoad();
  void CmScoreSave();
  // Asks whether the picks shown are to be saved as the key, saying what
  // that does to the saved one; true for Yes.
  bool key_save_asked();
  // Scoring/Key History: the keys kept before each save, one to restore
  // (ui/key_history_command.cpp).
  void CmScoreHistory();
  // Asks before an entry is saved whose names or picks are another entry's
  // of the pool, or which lacks picks (ui/save_checks.cpp); true to save.
  bool entry_save_checked();
  // File/Open's choice: an entry of the pool from the list of them with
  // their names, or a file of another folder (ui/entry_chooser.cpp).
  bool choose_entry_file(std::string& path);
  // Loads the entry at path as File/Open does once a file is chosen.
  void open_entry_path(const std::string& path);
  // Opens an entry file of the pool folder as File/Open would, asking first
  // about unsaved edits (the standings panel's double click).
  void open_pool_entry(const std::string& file_name);

  // Entry lists, scoring, outcomes, the scoring run (ui/scoring_commands.cpp).
  // A run's fatal stop shows its message and ends the program.
  void get_list();
  void get_list(const int16 rslt_key[][kSlots]);
  int compute_results(const char* file_list_name, const int16 rslt_key[][kSlots],
                      TOutputFile* out_fh);
  void compute_perm_outcomes(const int16 result_key[][kSlots]);
  void CmScoreBegin();
  // Who can still win (ui/chances_command.cpp).
  void CmScoreChances();
  void CmScoreFinalFour();

  // Standings page (ui/standings_paint.cpp).
  void rsltPaint(TDC& dc, int unused, TRect& rect);
  // out_str holds at least 30 bytes.
  void sprintf_team_name(char* out_str, int tm_inx);

  // Shell commands and the close query (ui/).
  // Asks what becomes of unsaved edits: IDYES to save them, IDNO to discard
  // them, IDCANCEL (also when the box is closed) to keep them and do nothing.
  int unsaved_edits();
  // Saves the bracket shown as File/Save does, or the key as Save Key does;
  // true when it was saved.
  bool save_edits();
  // The pool folder: the working directory, or the current one when it is
  // not known.
  std::string pool_dir() const;
  void CmAbout();
  void CmFileExit();

  // Bracket painting (ui/bracket_paint.cpp).
  // The name is fitted to max_width units, a line's length unless the name
  // stands beside the header.
  void write_team_name(TDC& dc, int x_coord, int y_coord, int team_inx, int max_width = 65);

  // Pick editing by mouse (ui/pick_editing.cpp).
  void EvLButtonDown(unsigned modKeys, TPoint& point);
  void EvRButtonDown(unsigned modKeys, TPoint& point);
  int test_mouse_hit(TPoint& point, int button);
  // The band of a team's name under point: its column (0 to 5, 6 for the
  // champion) and row; false for none.
  bool team_at(const TPoint& point, int& column, int& row) const;
  void make_team_correction(int column, int row, int button);
  void edit_contestant_names();

  // Pick entry by keyboard (ui/pick_keys.cpp).
  bool KeyDown(TKey key, const char* text) override;
  // The game with the focus mark (0 to 62, round by round), -1 before the
  // first key; the letters typed toward a team's name.
  int key_game = -1;
  std::string typed_letters;
  // The upper (side 0) or lower (1) team playing in game, -1 while unknown.
  int game_team(int game, int side) const;
  // Advances that team of the focused game, and moves on to the next game.
  void choose_in_game(int side);
  // The frame around the focused game's pick (the screen only).
  void paint_key_focus(TDC& dc) const;

  // Undo and redo (ui/edit_commands.cpp). The picks and names shown.
  TBracketState bracket_state() const;
  // Shows s, with unsaved edits unless it is the bracket as loaded or saved.
  void restore_bracket_state(const TBracketState& s);
  // Another bracket is shown (loaded, emptied): its history starts afresh.
  void forget_edits();
  void CmEditUndo();
  void CmEditRedo();

  // Pools (ui/pool_commands.cpp): making one, opening one, its teams.
  void CmPoolNew();
  void CmPoolOpen();
  // Pool/Recent Pools: the pools used last, built as the submenu opens.
  TDynamicMenu DynamicMenu(int id) const override;
  void DynamicMenuChoice(int id, int index) override;
  void CmPoolTeams();
  void CmPoolRules();
  // Moves the entry shown to the pool's trash folder, asked first
  // (ui/entry_trash.cpp).
  void CmPoolDeleteEntry();
  // Brackets from entries CSV files and entry forms, checked and shown before
  // any is saved; the pool's entries out as CSV (ui/entry_import_commands.cpp).
  void CmPoolImportEntries();
  void CmFileExportCsv();
  // The standings as web pages in a folder chosen (ui/standings_site_command.cpp).
  void CmFileExportStandings();
  void CmPoolExportForm();
  // Seals the entries in LOCK.TXT and prints their list; ends the lock,
  // asked first (ui/lock_commands.cpp).
  void CmPoolLockEntries();
  void CmPoolUnlockEntries();
  // Makes dir the pool shown, as if the program had been started there.
  bool switch_pool(const std::string& dir);

  // Printing (ui/print_commands.cpp): the print commands, and their previews
  // that show the same pages.
  void CmFilePrint();
  void CmScorePrint();
  void CmFilePreview();
  void CmScorePreview();

  // The View menu (ui/view_commands.cpp): the standings panel, the marks,
  // the message log; and Help/How to run a pool (ui/shell_commands.cpp).
  void CmViewStandings();
  void CmViewMarks();
  void CmViewMessageLog();
  void CmHelpGuide();

  // View/What If (ui/what_if_commands.cpp): the key shown with hypothetical
  // results, which the standings panel follows; nothing is written until
  // they are applied to the key.
  void CmViewWhatIf();
  void CmWhatIfReset();
  void CmWhatIfApply();
  void CmWhatIfFavourites();
  void CmWhatIfEntryPicks();
  bool what_if() const { return what_if_; }
  // The games decided on screen that the saved key leaves open.
  int what_if_results() const;
  // Leaves the mode, every hypothetical result dropped: the key as saved
  // is shown again.
  void end_what_if();
  // A click on a team of the bracket while the mode is on: a left click
  // makes it the winner of its open game, a right click takes a
  // hypothetical result away with every later one of that team.
  void what_if_correction(int column, int row, int button);
  // In the mode, over a team of an open game whose two teams are known: the
  // rooting guide of that game for that team, worked out away from the
  // interface thread on the first tip asked for under the key shown (a
  // note that it is being worked out until it is ready); "" elsewhere.
  std::string ToolTipAt(const TPoint& point) override;
  // Whether the rooting guide of the key shown is ready.
  bool what_if_guide_ready() const;

  // The standings panel beside the bracket (ui/standings_panel.h), and its
  // refresh after a save or a scoring run.
  TStandingsPanel& StandingsPanel() { return *standings_panel_; }
  void refresh_standings();
  // The Chances dialog's last exact result, which the panel shows where it
  // is of the pool as the panel scores it (ui/known_chances.h).
  const TKnownChances& known_chances() const { return *known_chances_; }

 private:
  // The what-if mode, and the key as saved while it is on.
  bool what_if_ = false;
  int16 what_if_base_[kRounds][kSlots] = {};
  // The chances under the key shown, with their rooting guide, and the task
  // working them out.
  struct TWhatIfGuide;
  std::shared_ptr<const TWhatIfGuide> what_if_guide_;
  std::unique_ptr<TBackgroundTask> what_if_task_;
  void start_what_if_guide();
  // The hypothetical key handed to the panel, the bracket redrawn.
  void what_if_changed();
  // The mode's background (on screen) and banner (ui/bracket_paint.cpp).
  void paint_what_if(TDC& dc, bool printing) const;
  // The bracket, as on screen or as printed (names 3 units lower, and the
  // line naming the pool folder and the date).
  void paint_bracket(TDC& dc, bool printing);
  // The result key's picks, when the bracket shown is an entry to be marked
  // against the key of the pool folder.
  bool read_marks_key(int16 key[][kSlots]) const;
  // What a scoring run leaves in the pool state: the entry it loaded last;
  // and in the scoring globals its best total and, when it played out the
  // outcomes, who can still win.
  void take_run_results(const TScoringRun& run, bool outcomes = false);
  // Ends the program after a run's fatal stop, its message shown first.
  void stop_on(const TRunStatus& status);
  // Prints the bracket (or the standings, while print_results_flag is
  // raised), or shows the same pages in a preview.
  void print_bracket(bool preview);
  // Runs a scoring run and prints its standings, or shows them in a preview.
  void print_standings(bool preview);

  // Watches the pool folder for the setup file another window rewrites.
  void watch_pool_folder();
  // An empty bracket, as after File/New, with nothing to save or undo.
  void empty_bracket();
  // The pool state as the window starts in the current directory's pool, and
  // starts again in another: an empty bracket, this pool's teams.
  void start_in_pool();

  std::unique_ptr<TStandingsPanel> standings_panel_;
  std::unique_ptr<TKnownChances> known_chances_;
  std::unique_ptr<TFolderWatch> folder_watch_;
  // The key the marks are drawn against, read once and again when it changed.
  std::unique_ptr<TSavedKey> marks_key_;
  // The region names drawn on the bracket, read again when their file changed.
  std::unique_ptr<TReadOnChange<std::vector<std::string>>> bracket_regions_;
};
