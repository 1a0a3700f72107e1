// The main window: it holds the pool state (the open bracket, the team names,
// the flags) and carries out every menu command and mouse click.
//
// The members are defined in the folder of the area they belong to: the pool
// rules and files in core/, scoring in scoring/, painting and editing in ui/,
// printing in print/.
#pragma once

#include <cstdint>
#include <cstdio>

#include "ui/framework/application.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/pen.h"
#include "ui/framework/printer.h"
#include "ui/framework/window.h"

using int16 = std::int16_t;

constexpr int kRounds = 6;
constexpr int kSlots = 32;
constexpr int kTeams = 64;
constexpr int kTeamNameSize = 20;    // 19 characters and the terminator
constexpr int kNameSize = 21;        // contestant names: 20 characters
constexpr int kFileNameSize = 300;   // last_file_name
constexpr int kWorkingDirSize = 4096;
constexpr int kEntryLineLimit = 99;  // read limit of entry file lines

// Command ids of the menu "COMMANDS".
constexpr int CM_FILENEW = 201;
constexpr int CM_FILEOPEN = 202;
constexpr int CM_FILESAVE = 203;
constexpr int CM_ABOUT = 204;
constexpr int CM_SCORELOAD = 205;
constexpr int CM_SCORESAVE = 206;
constexpr int CM_SCOREBEGIN = 207;
constexpr int CM_FILEEXIT = 208;
constexpr int CM_FILEPRINT = 209;
constexpr int CM_SCOREPRINT = 210;

class TMyWindow : public TWindow {
 public:
  explicit TMyWindow(TWindow* parent = nullptr);
  ~TMyWindow() override;

  bool CanClose() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  bool Find(TEventKind kind, int id, unsigned modKeys, TPoint& point) override;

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

  // Pick rules (core/pick_rules.cpp).
  void clear_team_picks();
  void QC_team_picks();

  // Reads one line of at most kEntryLineLimit - 1 characters into r_s0, which
  // holds at least kEntryLineLimit bytes; 0 and a message at end of file.
  int read_one_text_line(std::FILE* fh, char* r_s0);

  // Setup file (core/setup_file.cpp).
  void load_setup_file();

  // Entry and result-key files (core/entry_load.cpp, core/entry_save.cpp).
  // file_name holds at least 20 bytes; it is only ever shortened, or
  // overwritten with "RESULT.QVR" in key mode.
  int OpenFile(char* file_name, int alg, int alg_0);
  void FileSave(int alg, int alg_0);
  // Finds the next free entry name into out_file (at least 13 bytes).
  // Returns 1, or 0 after "Too many files used!" when all 1000 are taken.
  int set_next_file_inx(char* out_file);

  // File commands (core/file_commands.cpp).
  void CmFileNew();
  void CmFileOpen();
  void CmFileSave();
  void CmScoreLoad();
  void CmScoreSave();

  // Entry lists, scoring, outcomes, the scoring run (scoring/).
  void get_list();
  void get_list(const int16 rslt_key[][kSlots]);
  int compute_results(const char* file_list_name, const int16 rslt_key[][kSlots],
                      std::FILE* out_fh);
  void compute_perm_outcomes(const int16 result_key[][kSlots]);
  void CmScoreBegin();

  // Standings page (scoring/standings_paint.cpp).
  void rsltPaint(TDC& dc, int unused, TRect& rect);
  // out_str holds at least 30 bytes.
  void sprintf_team_name(char* out_str, int tm_inx);

  // Shell commands and the close query (ui/).
  int unsaved_edits();
  void CmAbout();
  void CmFileExit();

  // Bracket painting (ui/bracket_paint.cpp).
  void write_team_name(TDC& dc, int x_coord, int y_coord, int team_inx);

  // Pick editing by mouse (ui/pick_editing.cpp).
  void EvLButtonDown(unsigned modKeys, TPoint& point);
  void EvRButtonDown(unsigned modKeys, TPoint& point);
  int test_mouse_hit(TPoint& point, int button);
  void make_team_correction(int column, int row, int button);
  void edit_contestant_names();

  // Printing (print/).
  void CmFilePrint();
  void CmScorePrint();
};

// The application object: creates the frame window with the main window.
class TMyApp : public TApplication {
 public:
  TMyApp() : TApplication(nullptr) {}
  ~TMyApp() override;
  void InitMainWindow() override;
};
