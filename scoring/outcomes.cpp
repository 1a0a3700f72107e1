// Playing out every combination of winners of the open games of the last
// three rounds: who is still in contention, who wins the pool in each case,
// and the report "OUTCOMES.TXT".
#include "scoring/outcomes.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/file_names.h"
#include "core/file_output.h"
#include "core/text_helpers.h"
#include "scoring/entry_scoring.h"
#include "scoring/messages.h"
#include "scoring/run_cache.h"
#include "scoring/scoring_globals.h"
#include "scoring/work_files.h"
#include "ui/framework/message_box.h"

namespace {

constexpr int kCellWidth = 22;

const char* team_name(const TMyWindow& w, int team_inx) {
  return team_inx >= 0 && team_inx < kTeams ? w.team[team_inx] : "";
}

// The case number and one cell "winner/loser " per open game, three cells to
// a line.
void write_case_games(const TMyWindow& w, std::string& out, int case_no,
                      const int16 test_key[][kSlots], const int16 mask[][kSlots]) {
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "Case #%d: ", case_no);
  out += prefix;
  if (case_no < 10) {
    out += "  ";
  } else if (case_no < 100) {
    out += " ";
  }
  int line_ctr = 10;
  for (int r = 1; r < kRounds; ++r) {
    for (int j = 0; j < (kSlots >> r); ++j) {
      if (mask[r][j] == -1) continue;
      const int winner = test_key[r][j];
      const int loser =
          test_key[r - 1][2 * j] != winner ? test_key[r - 1][2 * j] : test_key[r - 1][2 * j + 1];
      char cell[2 * kTeamNameSize + 4];
      std::snprintf(cell, sizeof cell, "%s/%s ", team_name(w, winner), team_name(w, loser));
      if (line_ctr == 0) out.append(11, ' ');
      char padded[sizeof cell + kCellWidth];
      std::snprintf(padded, sizeof padded, "%-22s", cell);
      out += padded;
      line_ctr += kCellWidth;
      if (line_ctr > 58) {
        out += '\n';
        line_ctr = 0;
      }
    }
  }
  if (line_ctr != 0) out += '\n';
}

// Writes the winner named by a standings line as read: first name, a blank,
// last name; and marks the entry in winner_list.
void write_winner(std::string& out, const char* line) {
  char first[kNameWidth + 1];
  char last[kNameWidth + 1];
  copy_columns(first, line, kColFirstName, kNameWidth);
  strip_final_white(first);
  copy_columns(last, line, 0, kNameWidth);
  strip_final_white(last);
  out += first;
  out += ' ';
  out += last;
  out += '\n';
  // The entry number indexes winner_list only when it is one.
  const int name_inx = find_parameter(line, kColEntryNumber, 3);
  if (name_inx >= 0 && name_inx < kMaxEntries) winner_list[name_inx] = 1;
}

// The winners of a case: every contender whose total is the case's best,
// from the work file as read, or from the lines the pass kept.
void write_case_winners(std::string& out, TLineSource* in, const TPassOutput* pass) {
  char line[kListLineLimit];
  if (pass) {
    for (const TPassLine& kept : pass->lines) {
      if (standings_field(kept, kColTotal) != max_score) continue;
      standings_line_as_read(kept, line, sizeof line);
      write_winner(out, line);
    }
    return;
  }
  while (in->next(line, sizeof line))
    if (find_parameter(line, kColTotal, 3) == max_score) write_winner(out, line);
}

// True when every open game is won by its odd feeder: the last case.
bool last_case(const int16 mask[][kSlots]) {
  for (int r = 1; r < kRounds; ++r)
    for (int j = 0; j < (kSlots >> r); ++j)
      if (mask[r][j] == 0) return false;
  return true;
}

}  // namespace

int perm_outcomes_ready(const int16 result_key[][kSlots]) {
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < (kSlots >> r); ++j)
      if (result_key[r][j] == -1) return 0;
  for (int r = 3; r < kRounds; ++r)
    for (int j = 0; j < (kSlots >> r); ++j)
      if (result_key[r][j] == -1) return 1;
  return 0;
}

int get_next_test_key(int16 test_key[][kSlots], int16 mask[][kSlots]) {
  bool advanced = false;
  for (int r = 1; r < kRounds && !advanced; ++r) {
    for (int j = 0; j < (kSlots >> r); ++j) {
      if (mask[r][j] == -1) continue;
      if (mask[r][j] == 0) {
        mask[r][j] = 1;
        advanced = true;
        break;
      }
      mask[r][j] = 0;  // carry on to the next open game
    }
  }
  if (!advanced) return 0;
  for (int r = 1; r < kRounds; ++r)
    for (int j = 0; j < (kSlots >> r); ++j)
      if (mask[r][j] != -1) test_key[r][j] = test_key[r - 1][2 * j + mask[r][j]];
  return 1;
}

void TMyWindow::get_list(const int16 rslt_key[][kSlots]) {
  get_list();
  TRunCache* cache = active_run_cache();

  // With a run's cache the work file is not written here: the first case
  // overwrites it, and the lines are at hand in memory.
  TPassOutput pass;
  bool from_memory = false;
  std::optional<TLineSource> in;
  if (cache) {
    score_list(*this, all_file_list, rslt_key, nullptr, &pass);
    from_memory = true;
  } else {
    TOutputFile tmp_fh(perm_rslt_file);
    if (!tmp_fh) fatal_file_stop(*this, kMsgOutcomeTempOpen, MB_ICONEXCLAMATION);
    score_list(*this, all_file_list, rslt_key, tmp_fh.get(), nullptr);
    tmp_fh.finish(*this);
  }

  // Everyone who can still reach the present top total, the leader included.
  TOutputFile nme_fh(nme_file_list);
  if (!nme_fh) fatal_file_stop(*this, kMsgNameListOpen, MB_ICONQUESTION);
  if (!from_memory) {
    in.emplace(perm_rslt_file, nullptr);
    if (!in->ok()) {
      nme_fh.close();
      fatal_file_stop(*this, kMsgScoreFileOpen, MB_ICONQUESTION);
    }
  }
  std::string names;
  char line[kListLineLimit];
  for (std::size_t i = 0;; ++i) {
    char name[kFileNameWidth + 1];
    if (from_memory) {
      if (i >= pass.lines.size()) break;
      const TPassLine& kept = pass.lines[i];
      if (standings_field(kept, kColTotal) + standings_field(kept, kColRemaining) < max_score)
        continue;
      if (kept.entry->standard_layout && kept.cntr <= 999) {
        // The file-name column holds the file field.
        copy_text(name, sizeof name, kept.entry->file_field.substr(0, kFileNameWidth).c_str());
      } else {
        standings_line_as_read(kept, line, sizeof line);
        copy_columns(name, line, kColFileName, kFileNameWidth);
      }
    } else {
      if (!in->next(line, sizeof line)) break;
      const int total = find_parameter(line, kColTotal, 3);
      const int remaining = find_parameter(line, kColRemaining, 3);
      if (total + remaining < max_score) continue;
      copy_columns(name, line, kColFileName, kFileNameWidth);
    }
    output_printf(nme_fh.get(), "%s\n", name);
    names += name;
    names += '\n';
  }
  nme_fh.finish(*this);
  if (cache) cache->record_list(nme_file_list, std::move(names));
}

void TMyWindow::compute_perm_outcomes(const int16 result_key[][kSlots]) {
  int case_no = 1;
  TOutputFile out_fh(perm_score_file);
  if (!out_fh) fatal_file_stop(*this, kMsgOutcomeOpen, MB_ICONEXCLAMATION);
  for (auto& w : winner_list) w = 0;
  get_list(result_key);

  // The first case: every open game won by the winner of its even feeder.
  int16 test_key[kRounds][kSlots];
  int16 mask[kRounds][kSlots];
  std::memcpy(test_key, result_key, sizeof test_key);
  for (auto& row : mask)
    for (auto& m : row) m = -1;
  for (int r = 1; r < kRounds; ++r) {
    for (int j = 0; j < (kSlots >> r); ++j) {
      if (result_key[r][j] != -1) continue;
      mask[r][j] = 0;
      test_key[r][j] = test_key[r - 1][2 * j];
    }
  }

  TRunCache* cache = active_run_cache();
  TPassOutput pass;
  pass.top_only = true;  // only the winners of each case are read back
  std::string report;    // the case's games, then its winners
  do {
    report.clear();
    write_case_games(*this, report, case_no, test_key, mask);
    output_printf(out_fh.get(), "%s", report.c_str());
    report.clear();
    if (cache && !last_case(mask)) {
      // The next case overwrites the work file: this one need not be written.
      score_list(*this, nme_file_list, test_key, nullptr, &pass);
      write_case_winners(report, nullptr, &pass);
    } else {
      {
        TOutputFile tmp_fh(perm_rslt_file);
        if (!tmp_fh) fatal_file_stop(*this, kMsgOutcomeTempOpen, MB_ICONEXCLAMATION);
        score_list(*this, nme_file_list, test_key, tmp_fh.get(), cache ? &pass : nullptr);
        tmp_fh.finish(*this);
      }
      TLineSource in(perm_rslt_file, nullptr);
      if (!in.ok()) fatal_file_stop(*this, kMsgOutcomeTempOpen, MB_ICONEXCLAMATION);
      write_case_winners(report, &in, cache ? &pass : nullptr);
    }
    report += '\n';
    output_printf(out_fh.get(), "%s", report.c_str());
    ++case_no;
  } while (get_next_test_key(test_key, mask));
  out_fh.finish(*this);

  char msg[kMessageSize];
  std::snprintf(msg, sizeof msg, kMsgAllOutcomesFound, perm_score_file);
  MessageBox(msg, kCaptionResults, MB_OK | MB_ICONEXCLAMATION);
}
