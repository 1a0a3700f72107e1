// Playing out every combination of winners of the open games of the last
// three rounds: who is still in contention, who wins the pool in each case,
// and the report "OUTCOMES.TXT".
#include "scoring/outcomes.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "core/text_helpers.h"
#include "scoring/messages.h"
#include "scoring/scoring_run.h"
#include "scoring/tie_breaker.h"
#include "sys/file_output.h"

namespace {

constexpr int kCellWidth = 22;

const char* team_name(const TScoringRun& run, int team_inx) {
  return team_inx >= 0 && team_inx < kTeams ? run.team[team_inx] : "";
}

// Copies at most count characters of line from column offset (fewer when the
// line ends first) into out, which holds at least count + 1 bytes.
void copy_columns(char* out, const char* line, int offset, int count) {
  out[0] = '\0';
  const std::size_t len = std::strlen(line);
  if (offset < 0 || static_cast<std::size_t>(offset) >= len) return;
  std::size_t n = len - static_cast<std::size_t>(offset);
  if (n > static_cast<std::size_t>(count)) n = static_cast<std::size_t>(count);
  std::memcpy(out, line + offset, n);
  out[n] = '\0';
}

// The case number and one cell "winner/loser " per open game, three cells to
// a line.
void write_case_games(const TScoringRun& run, std::string& out, int case_no,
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
      std::snprintf(cell, sizeof cell, "%s/%s ", team_name(run, winner), team_name(run, loser));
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

// The winners of a case, every contender whose total is the case's best, as
// their standings lines name them: first name, a blank, last name. Each is
// marked in winner_list.
void write_case_winners(TScoringRun& run, std::string& out, const TPassOutput& pass) {
  // Under the tie-breaker, once the key's total is known, only the nearest
  // guesses among those of the best total win.
  auto rank = [&run](const TPassLine& kept) {
    return tie_rank(run.rules, run.entries()[kept.entry].entry.tie_break, run.key_total);
  };
  int best_rank = INT_MAX;
  for (const TPassLine& kept : pass.lines)
    if (standings_field(run, kept, run.layout.total_column()) == run.max_score)
      best_rank = std::min(best_rank, rank(kept));
  char line[kListLineLimit];
  for (const TPassLine& kept : pass.lines) {
    if (standings_field(run, kept, run.layout.total_column()) != run.max_score) continue;
    if (rank(kept) != best_rank) continue;
    standings_line_as_read(run, kept, line, sizeof line);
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
    if (name_inx >= 0 && name_inx < kMaxEntries) run.winner_list[name_inx] = 1;
  }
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

void first_test_key(const int16 result_key[][kSlots], int16 test_key[][kSlots],
                    int16 mask[][kSlots]) {
  std::memcpy(test_key, result_key, sizeof(int16) * kRounds * kSlots);
  for (int r = 0; r < kRounds; ++r)
    for (int j = 0; j < kSlots; ++j) mask[r][j] = -1;
  for (int r = 1; r < kRounds; ++r) {
    for (int j = 0; j < (kSlots >> r); ++j) {
      if (result_key[r][j] != -1) continue;
      mask[r][j] = 0;
      test_key[r][j] = test_key[r - 1][2 * j];
    }
  }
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

TRunStatus find_contenders(TScoringRun& run, const int16 rslt_key[][kSlots]) {
  if (TRunStatus st = make_entry_list(run); st.stopped) return st;
  // The work file is not written here: the first case overwrites it.
  TPassOutput pass;
  if (TRunStatus st = score_list(run, all_file_list, rslt_key, nullptr, &pass, nullptr); st.stopped)
    return st;

  // Everyone who can still reach the present top total, the leader included.
  TOutputFile nme(run.run_file(nme_file_list).c_str());
  if (!nme)
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Question, kMsgNameListOpen));
  std::vector<std::string> names;
  char line[kListLineLimit];
  for (const TPassLine& kept : pass.lines) {
    if (standings_field(run, kept, run.layout.total_column()) +
            standings_field(run, kept, run.layout.remaining_column()) <
        run.max_score)
      continue;
    char name[kFileNameWidth + 1];
    const TRunEntry& e = run.entries()[kept.entry];
    if (e.standard_layout && kept.cntr <= 999) {
      // The file-name column holds the file field.
      copy_text(name, sizeof name, e.file_field.c_str());
    } else {
      standings_line_as_read(run, kept, line, sizeof line);
      copy_columns(name, line, kColFileName, kFileNameWidth);
    }
    nme.printf("%s\n", name);
    names.emplace_back(name);
  }
  if (TRunStatus st = finish_output(nme); st.stopped) return st;
  run.record_list(nme_file_list, std::move(names));
  return {};
}

TRunStatus compute_outcomes(TScoringRun& run, const int16 result_key[][kSlots]) {
  int case_no = 1;
  TOutputFile out(run.run_file(perm_score_file).c_str());
  if (!out)
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutcomeOpen));
  for (auto& w : run.winner_list) w = 0;
  if (TRunStatus st = find_contenders(run, result_key); st.stopped) return st;

  // The first case: every open game won by the winner of its even feeder.
  int16 test_key[kRounds][kSlots];
  int16 mask[kRounds][kSlots];
  first_test_key(result_key, test_key, mask);

  TPassOutput pass;
  pass.top_only = true;  // only the winners of each case are read back
  std::string report;    // the case's games, then its winners
  do {
    report.clear();
    write_case_games(run, report, case_no, test_key, mask);
    out.printf("%s", report.c_str());
    report.clear();
    if (!last_case(mask)) {
      // The next case overwrites the work file: this one need not be written.
      if (TRunStatus st = score_list(run, nme_file_list, test_key, nullptr, &pass, nullptr);
          st.stopped)
        return st;
    } else {
      TOutputFile tmp(run.run_file(perm_rslt_file).c_str());
      if (!tmp)
        return TRunStatus::Stop(
            make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgOutcomeTempOpen));
      if (TRunStatus st = score_list(run, nme_file_list, test_key, &tmp, &pass, nullptr);
          st.stopped)
        return st;
      if (TRunStatus st = finish_output(tmp); st.stopped) return st;
    }
    write_case_winners(run, report, pass);
    report += '\n';
    out.printf("%s", report.c_str());
    ++case_no;
  } while (get_next_test_key(test_key, mask));
  if (TRunStatus st = finish_output(out); st.stopped) return st;

  // A run that keeps its files to itself has no file to point to.
  if (run.writes_pool_folder())
    run.reporter.Report(make_message(kCaptionResults, TMessageIcon::Exclamation,
                                     kMsgAllOutcomesFound, perm_score_file));
  return {};
}
