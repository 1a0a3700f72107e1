// A page of the ranked standings: the header line and up to 50 contestant
// lines, each with its place, name, points per round, total, remaining points
// with the "ME" marker, and the names of the picked finalist and runner-up.
#include <algorithm>
#include <cstring>

#include "core/file_names.h"
#include "core/text_helpers.h"
#include "print/print_globals.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings.h"
#include "ui/my_window.h"

namespace {

// Copies at most count characters of line from column col into out (at least
// count + 1 bytes), stopping at the end of the line or its line feed.
void copy_columns(char* out, const char* line, std::size_t col, std::size_t count) {
  std::size_t n = 0;
  const std::size_t len = std::strlen(line);
  if (col < len) {
    const char* src = line + col;
    while (n < count && src[n] != '\0' && src[n] != '\n') {
      out[n] = src[n];
      ++n;
    }
  }
  out[n] = '\0';
}

// Appends text to the line being built in buf (size bytes, used bytes so far).
void append(char* buf, std::size_t size, std::size_t& used, const char* text) {
  if (used + 1 >= size) return;
  const int n = std::snprintf(buf + used, size - used, "%s", text);
  if (n > 0) used = std::min(size - 1, used + static_cast<std::size_t>(n));
}

bool entry_number_valid(int name_inx) {
  return name_inx >= 0 && name_inx < kMaxEntries;
}

// Builds the contestant line of the standings line current_str at place.
void build_contestant_line(TMyWindow& w, int place, const char* current_str, char* out,
                           std::size_t size) {
  std::size_t used = 0;
  out[0] = '\0';
  char field[64];
  std::snprintf(field, sizeof field, "%3d ", place);
  append(out, size, used, field);

  // Name: "LAST, FIRST" in 21 columns.
  char name[64];
  char part[32];
  copy_columns(part, current_str, 0, 20);
  strip_final_white(part);
  std::snprintf(name, sizeof name, "%s, ", part);
  copy_columns(part, current_str, 21, 20);
  strip_final_white(part);
  const std::size_t name_len = std::strlen(name);
  std::snprintf(name + name_len, sizeof name - name_len, "%s", part);
  std::snprintf(field, sizeof field, "%-21.21s", name);
  append(out, size, used, field);

  // Round scores and total as they stand in the standings line.
  copy_columns(field, current_str, 57, 22);
  append(out, size, used, field);

  const int name_inx = find_parameter(current_str, 50, 3);
  const int total_sc = find_parameter(current_str, 76, 3);
  const int poss_sc = find_parameter(current_str, 80, 3);
  const int final_inx = find_parameter(current_str, 83, 3);
  const int rup_inx = find_parameter(current_str, 86, 3);

  // Remaining points, marked when the contestant can no longer win the pool.
  char remain[16];
  std::snprintf(remain, sizeof remain, "   %3d    ", poss_sc);
  const bool out_of_reach = total_sc + poss_sc < max_score;
  const bool wins_no_outcome = entry_number_valid(name_inx) && winner_list[name_inx] == 0;
  if (out_of_reach || wins_no_outcome) {
    remain[7] = 'M';
    remain[8] = 'E';
  }
  append(out, size, used, remain);

  char team_name[30];
  w.sprintf_team_name(team_name, final_inx);
  append(out, size, used, team_name);
  append(out, size, used, " ");
  w.sprintf_team_name(team_name, rup_inx);
  append(out, size, used, team_name);
}

}  // namespace

void TMyWindow::sprintf_team_name(char* out_str, int tm_inx) {
  // -1 is no pick; any other index outside the team table is no team either.
  if (tm_inx < 0 || tm_inx >= kTeams) {
    std::snprintf(out_str, 11, "%s", "          ");
    return;
  }
  std::snprintf(out_str, 11, "%s          ", team[tm_inx]);
}

void TMyWindow::rsltPaint(TDC& dc, int, TRect&) {
  // During a print job every page is drawn from one reading of the file.
  TStandingsRanking own;
  const TStandingsRanking* ranking = TStandingsJob::Current(score_file);
  if (!ranking) {
    own.Load(score_file);
    ranking = &own;
  }
  if (!ranking->Loaded()) return;  // no standings: the page stays empty

  dc.SelectFixedPitchFont(kStandingsCellWidth, kStandingsCellHeight);
  dc.TextOut(kStandingsLeft, kStandingsRowHeight, kStandingsHeader,
             static_cast<int>(std::strlen(kStandingsHeader)));

  // The contestants before the page are ranked but not drawn. The first
  // position is looked at even when the page number is below 1.
  const int start_pl_ct = (current_print_page_no - 1) * kLinesPerPage;
  const int stop_pl_ct = std::max(start_pl_ct + kLinesPerPage, 1);
  int page_line_ct = 2;
  char line[128];
  for (int pl_ct = std::max(start_pl_ct, 0); pl_ct < stop_pl_ct; ++pl_ct) {
    const TRankedLine* ranked = ranking->At(pl_ct);
    if (!ranked) break;
    build_contestant_line(*this, ranked->place, ranked->line.c_str(), line, sizeof line);
    dc.TextOut(kStandingsLeft, kStandingsRowHeight * page_line_ct, line,
               static_cast<int>(std::strlen(line)));
    ++page_line_ct;
  }
}
