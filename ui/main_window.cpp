// Construction of the main window, its response table and the close query.
#include <cstring>

#include "core/file_names.h"
#include "framework/folder_watcher.h"
#include "framework/message_box.h"
#include "framework/pool_dialogs.h"
#include "framework/task_runner.h"
#include "print/print_state.h"
#include "scoring/saved_key.h"
#include "scoring/scoring_globals.h"
#include "sys/directory.h"
#include "sys/read_on_change.h"
#include "ui/command_ids.h"
#include "ui/known_chances.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"
#include "ui/pool_watch.h"
#include "ui/shell_messages.h"
#include "ui/standings_panel.h"

namespace {

// Commands put their handler in the third column, mouse buttons in the fourth, and the other stays
// null. New rows belong above the end mark.
const TResponseTableEntry<TMyWindow> kResponseTable[] = {
    {TEventKind::LButtonDown, 0, nullptr, &TMyWindow::EvLButtonDown},
    {TEventKind::RButtonDown, 0, nullptr, &TMyWindow::EvRButtonDown},
    {TEventKind::Command, CM_FILENEW, &TMyWindow::CmFileNew, nullptr},
    {TEventKind::Command, CM_FILEOPEN, &TMyWindow::CmFileOpen, nullptr},
    {TEventKind::Command, CM_FILESAVE, &TMyWindow::CmFileSave, nullptr},
    {TEventKind::Command, CM_FILEPRINT, &TMyWindow::CmFilePrint, nullptr},
    {TEventKind::Command, CM_FILEEXIT, &TMyWindow::CmFileExit, nullptr},
    {TEventKind::Command, CM_ABOUT, &TMyWindow::CmAbout, nullptr},
    {TEventKind::Command, CM_SCORELOAD, &TMyWindow::CmScoreLoad, nullptr},
    {TEventKind::Command, CM_SCORESAVE, &TMyWindow::CmScoreSave, nullptr},
    {TEventKind::Command, CM_SCOREHISTORY, &TMyWindow::CmScoreHistory, nullptr},
    {TEventKind::Command, CM_SCOREBEGIN, &TMyWindow::CmScoreBegin, nullptr},
    {TEventKind::Command, CM_SCOREPRINT, &TMyWindow::CmScorePrint, nullptr},
    {TEventKind::Command, CM_SCORECHANCES, &TMyWindow::CmScoreChances, nullptr},
    {TEventKind::Command, CM_SCOREFINALFOUR, &TMyWindow::CmScoreFinalFour, nullptr},
    {TEventKind::Command, CM_POOLNEW, &TMyWindow::CmPoolNew, nullptr},
    {TEventKind::Command, CM_POOLOPEN, &TMyWindow::CmPoolOpen, nullptr},
    {TEventKind::Command, CM_POOLTEAMS, &TMyWindow::CmPoolTeams, nullptr},
    {TEventKind::Command, CM_POOLRULES, &TMyWindow::CmPoolRules, nullptr},
    {TEventKind::Command, CM_FILEPREVIEW, &TMyWindow::CmFilePreview, nullptr},
    {TEventKind::Command, CM_SCOREPREVIEW, &TMyWindow::CmScorePreview, nullptr},
    {TEventKind::Command, CM_VIEWSTANDINGS, &TMyWindow::CmViewStandings, nullptr},
    {TEventKind::Command, CM_VIEWMARKS, &TMyWindow::CmViewMarks, nullptr},
    {TEventKind::Command, CM_VIEWMESSAGELOG, &TMyWindow::CmViewMessageLog, nullptr},
    {TEventKind::Command, CM_HELPGUIDE, &TMyWindow::CmHelpGuide, nullptr},
    {TEventKind::Command, CM_EDITUNDO, &TMyWindow::CmEditUndo, nullptr},
    {TEventKind::Command, CM_EDITREDO, &TMyWindow::CmEditRedo, nullptr},
    {TEventKind::Command, CM_POOLDELETE, &TMyWindow::CmPoolDeleteEntry, nullptr},
    {TEventKind::Command, CM_POOLIMPORT, &TMyWindow::CmPoolImportEntries, nullptr},
    {TEventKind::Command, CM_FILEEXPORTCSV, &TMyWindow::CmFileExportCsv, nullptr},
    {TEventKind::Command, CM_FILEEXPORTSTANDINGS, &TMyWindow::CmFileExportStandings, nullptr},
    {TEventKind::Command, CM_POOLEXPORTFORM, &TMyWindow::CmPoolExportForm, nullptr},
    {TEventKind::Command, CM_VIEWWHATIF, &TMyWindow::CmViewWhatIf, nullptr},
    {TEventKind::Command, CM_WHATIFRESET, &TMyWindow::CmWhatIfReset, nullptr},
    {TEventKind::Command, CM_WHATIFAPPLY, &TMyWindow::CmWhatIfApply, nullptr},
    {TEventKind::Command, CM_WHATIFFAVOURITES, &TMyWindow::CmWhatIfFavourites, nullptr},
    {TEventKind::Command, CM_WHATIFENTRYPICKS, &TMyWindow::CmWhatIfEntryPicks, nullptr},
    {TEventKind::Command, CM_POOLLOCK, &TMyWindow::CmPoolLockEntries, nullptr},
    {TEventKind::Command, CM_POOLUNLOCK, &TMyWindow::CmPoolUnlockEntries, nullptr},
    {TEventKind::Command, 0, nullptr, nullptr},  // end mark
};

// The bracket's geometry: columns move toward the centre, each column's rows
// lie midway between the rows that feed them.
void set_geometry(TMyWindow& w) {
  // Columns 0 to 5 run inward from both sides; column 6 is the centre and has only a left x.
  w.xlineL[0] = 5;
  w.xlineR[0] = 569;
  // Steps of 70: the left side gets 5, 75, 145 and the right side 569, 499, 429.
  for (int c = 1; c <= 2; ++c) {
    w.xlineL[c] = static_cast<int16>(w.xlineL[c - 1] + 70);
    w.xlineR[c] = static_cast<int16>(w.xlineR[c - 1] - 70);
  }
  // The cast drops the half at each step, so the left side moves by 32 (177, 209, 241) and the
  // right side by 33 (396, 363, 330). Adding up in floating point first would shift the columns.
  for (int c = 3; c <= 5; ++c) {
    w.xlineL[c] = static_cast<int16>(w.xlineL[c - 1] + 32.5);
    w.xlineR[c] = static_cast<int16>(w.xlineR[c - 1] - 32.5);
  }
  w.xlineL[6] = 285;
  static const int16 kStep[] = {7, 13, 26, 52, 104};
  w.yline[0] = 22;
  // Gives 22, 29, 42, 68, 120 and 224 for columns 0 to 5; the centre then lies 28 above the last,
  // at 196.
  for (int c = 1; c <= 5; ++c) w.yline[c] = static_cast<int16>(w.yline[c - 1] + kStep[c - 1]);
  w.yline[6] = static_cast<int16>(w.yline[5] - 28);
  w.xtext[0] = 155;
  w.ytext[0] = 5;
}

}  // namespace

// start_in_pool comes last because the folder watch it sets up has a callback that uses
// marks_key_, which must exist by then. Pen, FileData and Printer are plain pointers that the
// destructor deletes.
TMyWindow::TMyWindow(TWindow* parent) : TWindow(parent, nullptr) {
  PenSize = 1;
  Pen = new TPen(TColor::Black, PenSize, PS_SOLID);
  FileData = new TOpenSaveDialog::TData(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                                        "Quorvane Data|*.QVR|", nullptr, "", "QVR");
  set_geometry(*this);
  Printer = new TPrinter;
  print_results_flag = 0;
  known_chances_ = std::make_unique<TKnownChances>();
  standings_panel_ = std::make_unique<TStandingsPanel>(*this, FolderWatcher(), TaskRunner());
  marks_key_ = std::make_unique<TSavedKey>();
  bracket_regions_ = std::make_unique<TReadOnChange<std::vector<std::string>>>();
  warn_of_writes_in_place();
  start_in_pool();
}

// Clears the picks, the names and the record of the file, but not the team names. It drops unsaved
// edits without asking, so a caller that may have some must go through CanClose first.
void TMyWindow::empty_bracket() {
  end_what_if();
  clear_team_picks();
  first_name[0] = last_name[0] = last_file_name[0] = '\0';
  file_was_loaded = 0;
  file_from_other_dir = 0;
  // The empty record has known false, so check_entry_on_disk reports no change for a bracket that
  // came from no file.
  loaded_entry = {};
  not_saved_data = 0;
  forget_edits();
}

// Takes the current directory as the pool folder, so that directory must be the right one before
// the call. The constructor uses it for the folder the program starts in.
void TMyWindow::start_in_pool() {
  empty_bracket();
  scoring_done = 0;
  file_save_inx = 0;
  // Cleared before the setup file is read, so that a former pool's names do not stay where nothing
  // replaces them.
  for (auto& name : team) name[0] = '\0';
  // A directory whose name does not fit leaves working_dir empty.
  get_current_dir(working_dir, sizeof working_dir);
  load_setup_file();
  watch_pool_folder();
}

void TMyWindow::watch_pool_folder() {
  // Ends the old watch before the new one is made; the assignment alone would let both exist for a
  // moment.
  folder_watch_.reset();
  // The callback holds this, so the watch must not outlive the window. It forgets the saved key
  // before it reloads the setup.
  folder_watch_ = FolderWatcher().WatchFolder(pool_dir(), kWatchedPoolFiles, [this] {
    marks_key_->forget();
    reload_changed_setup();
  });
}

// Frees what the constructor made with new; the members held by smart pointers are destroyed after
// this body.
TMyWindow::~TMyWindow() {
  delete Pen;
  delete FileData;
  delete Printer;
}

void TMyWindow::refresh_standings() {
  standings_panel_->Refresh();
}

// The window's own table is tried first. The base class is asked only when nothing there took the
// event, so one event is not handled twice.
bool TMyWindow::Find(TEventKind kind, int id, unsigned modKeys, TPoint& point) {
  return DispatchFromTable(*this, kResponseTable, kind, id, modKeys, point) ||
         TWindow::Find(kind, id, modKeys, point);
}

// Turns the position of the button in the list into a message box answer: 0, Save, gives IDYES and
// 1, Discard, gives IDNO. Any other result counts as Cancel, so a new button needs its own case
// here.
int TMyWindow::unsaved_edits() {
  const bool key = is_key_name(first_name);
  const std::string text = std::string(kMsgUnsavedEdits) + "\n\n" +
                           (key ? kMsgUnsavedChoicesKey : kMsgUnsavedChoicesEntry);
  switch (ChoiceDialog(this, kCaptionWarning, text.c_str(), {kChoiceSave, kChoiceDiscard})) {
    case 0:
      return IDYES;
    case 1:
      return IDNO;
    default:
      return IDCANCEL;
  }
}

// A key goes straight to FileSave, since CmFileSave refuses a bracket that bears the key's name.
bool TMyWindow::save_edits() {
  if (is_key_name(first_name))
    FileSave(ALG_RESULT_KEY, 0);
  else
    CmFileSave();
  // Success is read from the flag, because CmFileSave can return without saving, for instance when
  // the contestant has no name. The edits then still count as unsaved and the caller must not go
  // on.
  return not_saved_data == 0;
}

// True means that the caller may replace the bracket or close the window. Without unsaved edits
// nothing is asked.
bool TMyWindow::CanClose() {
  if (not_saved_data != 1) return true;
  switch (unsaved_edits()) {
    case IDYES:
      return save_edits();
    case IDNO:
      // Discard changes nothing here: not_saved_data stays 1 until the caller replaces the
      // bracket, as empty_bracket does.
      return true;
    default:
      return false;
  }
}
