// Scoring/Begin and the steps of a scoring run: each runs the plain step of
// scoring/, shows its messages, copies its results into the pool state and
// the scoring globals, and ends the program when the run must stop.
#include <cstdio>
#include <cstring>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/pool_settings.h"
#include "framework/busy_cursor.h"
#include "framework/message_box.h"
#include "scoring/messages.h"
#include "scoring/scoring_globals.h"
#include "scoring/scoring_run.h"
#include "sys/directory.h"
#include "sys/file_output.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"

void TMyWindow::stop_on(const TRunStatus& status) {
  if (!status.stopped) return;
  if (status.message) show_message(*this, *status.message);
  end_program(0);
}

void TMyWindow::take_run_results(const TScoringRun& run, bool outcomes) {
  keep_run_globals(run, outcomes);
  if (!run.last) return;
  // The pool state holds the last entry loaded, as the loader left it, with
  // its picks as scored.
  const TRunEntry& e = run.entries()[run.last->entry];
  std::memcpy(last_name, e.entry.last_name, sizeof last_name);
  std::memcpy(first_name, e.entry.first_name, sizeof first_name);
  for (int r = 0; r < kRounds; ++r)
    std::memcpy(team_picks[r], run.last->picks[r], sizeof(int16) * games_in_round(r));
  std::snprintf(last_file_name, sizeof last_file_name, "%s", e.file_name.c_str());
  // The file as the run read it; should it have changed since, nothing is
  // known of it, and a save over it asks first.
  TEntry now;
  std::string bytes;
  const bool unchanged =
      read_entry_file(e.file_name.c_str(), now, &bytes) == TEntryReadError::None &&
      std::strncmp(now.last_name, e.entry.last_name, sizeof now.last_name) == 0 &&
      std::strncmp(now.first_name, e.entry.first_name, sizeof now.first_name) == 0 &&
      std::memcmp(now.picks, e.entry.picks, sizeof now.picks) == 0;
  loaded_entry = entry_on_disk(e.file_name.c_str(), unchanged ? std::move(bytes) : std::string());
  not_saved_data = 0;
  forget_edits();
  file_was_loaded = 1;
  // A run scores the entries of the current directory.
  file_from_other_dir = working_dir[0] && !same_directory(".", working_dir) ? 1 : 0;
  Invalidate(true);
}

void TMyWindow::get_list() {
  TWindowReporter reporter(*this);
  TScoringRun run(reporter, file_save_inx, team);
  stop_on(make_entry_list(run));
}

void TMyWindow::get_list(const int16 rslt_key[][kSlots]) {
  TWindowReporter reporter(*this);
  TScoringRun run(reporter, file_save_inx, team);
  const TRunStatus status = find_contenders(run, rslt_key);
  take_run_results(run);
  stop_on(status);
}

int TMyWindow::compute_results(const char* file_list_name, const int16 rslt_key[][kSlots],
                               TOutputFile* out_fh) {
  TWindowReporter reporter(*this);
  TScoringRun run(reporter, file_save_inx, team);
  int count = 0;
  const TRunStatus status = score_list(run, file_list_name, rslt_key, out_fh, nullptr, &count);
  take_run_results(run);
  stop_on(status);
  return count;
}

void TMyWindow::compute_perm_outcomes(const int16 result_key[][kSlots]) {
  TWindowReporter reporter(*this);
  TScoringRun run(reporter, file_save_inx, team);
  const TRunStatus status = compute_outcomes(run, result_key);
  take_run_results(run, true);
  stop_on(status);
}

std::string TMyWindow::standings_file() const {
  return hypothetical_run_folder.empty() ? std::string(score_file)
                                         : in_folder(hypothetical_run_folder, score_file);
}

void TMyWindow::CmScoreBegin() {
  scoring_done = 0;
  if (!CanClose()) return;
  TBusyCursor busy;  // the run blocks the window until it ends

  // A settings file that cannot be taken whole scores nothing.
  const TPoolSettingsRead settings = read_pool_settings(pool_dir());
  if (!settings.ok()) {
    show_message(*this, make_message(kCaptionFileError, TMessageIcon::Exclamation, "%s",
                                     settings.error.c_str()));
    return;
  }

  TWindowReporter reporter(*this);
  TScoringRun run(reporter, file_save_inx, team);
  run.rules = settings.settings.rules;
  run.key_file = hypothetical_key_file;
  run.run_folder = hypothetical_run_folder;
  const bool hypothetical = !hypothetical_key_file.empty();

  char r_s[kNameSize];
  int16 rslt_key[kRounds][kSlots];
  if (hypothetical) {
    // Read as the key is, with its messages, but not shown: the window keeps
    // what it shows.
    TEntry key;
    const TEntryReadError error = read_entry_file(run.key_path().c_str(), key);
    if (error != TEntryReadError::None) {
      show_message(*this, error == TEntryReadError::Open
                              ? make_message(kCaptionFileError, TMessageIcon::Exclamation,
                                             kMsgNoResultFile, run.key_name().c_str())
                              : entry_read_message(error, run.key_name().c_str()));
      MessageBox(kMsgResultsOpen, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    std::memcpy(rslt_key, key.picks, sizeof rslt_key);
    run.key_total = key.tie_break;
  } else {
    if (!OpenFile(r_s, ALG_RESULT_KEY, ALG_QUIET)) {
      MessageBox(kMsgResultsOpen, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    std::memcpy(rslt_key, team_picks, sizeof rslt_key);
    run.key_total = tie_break;  // the key's, as OpenFile read it
  }
  int cntr = 0;
  const TRunStatus status = run_scoring(run, rslt_key, &cntr);
  take_run_results(run, true);
  stop_on(status);
  scoring_done = 1;

  // The result key back on screen.
  if (!hypothetical) OpenFile(r_s, ALG_RESULT_KEY, ALG_QUIET);
  keep_standings_pages(cntr);
  refresh_standings();
}
