// Editing the open bracket with the mouse: a left click advances a team, a
// right click removes a pick, a click on the header asks for the names.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/bracket.h"
#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/pool_settings.h"
#include "core/text_helpers.h"
#include "framework/dialogs.h"
#include "framework/message_box.h"
#include "ui/bracket_texts.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"

namespace {

constexpr int kBandHeight = 14;  // a name's band reaches this far above its line
constexpr int kBandWidth = 65;
// The names dialogs take no more than an entry file holds of a name (20
// bytes of UTF-8, whole letters), so that nothing typed is cut on saving.
constexpr int kNameBufferSize = kNameSize;

}  // namespace

void TMyWindow::EvLButtonDown(unsigned /*modKeys*/, TPoint& point) {
  if (test_mouse_hit(point, 0)) Invalidate(true);
}

void TMyWindow::EvRButtonDown(unsigned /*modKeys*/, TPoint& point) {
  if (test_mouse_hit(point, 1)) Invalidate(true);
}

int TMyWindow::test_mouse_hit(TPoint& point, int button) {
  const int x = point.x;
  const int y = point.y;

  if (x > xtext[0] && x < xtext[0] + 250 && y > ytext[0] && y < ytext[0] + kBandHeight) {
    edit_contestant_names();
    return 1;
  }
  int column = 0;
  int row = 0;
  if (!team_at(point, column, row)) return 0;
  make_team_correction(column, row, button);
  return 1;
}

bool TMyWindow::team_at(const TPoint& point, int& column, int& row) const {
  int x = point.x;
  const int y = point.y;
  if (x > xlineL[6] && x < xlineL[6] + kBandWidth && y > yline[6] - kBandHeight && y < yline[6]) {
    column = 6;
    row = 0;
    return true;
  }

  // The right half is hit-tested as the mirror image of the left half.
  int right_side = 0;
  if (x > 319) {
    x = 639 - x;
    right_side = 1;
  }
  for (int c = 0; c <= 5; ++c) {
    const int spcng = 13 << c;
    const int dist = x - xlineL[c];
    if (dist <= 0 || dist >= kBandWidth) continue;
    const int delta0 = y - yline[c] + spcng;
    if (delta0 <= 0) continue;
    int abv_inx = delta0 / spcng;
    if (abv_inx * spcng + yline[c] - y >= kBandHeight) continue;
    if (abv_inx >= (32 >> c)) continue;
    if (right_side) abv_inx += 32 >> c;
    column = c;
    row = abv_inx;
    return true;
  }
  return false;
}

void TMyWindow::make_team_correction(int column, int row, int button) {
  if (what_if_) {
    what_if_correction(column, row, button);
    return;
  }
  const TBracketState before = bracket_state();
  if (button == 0) {
    if (column > 5) return;
    const int advanced = column == 0 ? row : team_picks[column - 1][row];
    if (advanced == -1) return;
    team_picks[column][row / 2] = static_cast<int16>(advanced);
  } else {
    if (column < 1) return;
    team_picks[column - 1][row] = -1;
  }
  QC_team_picks();
  not_saved_data = 1;
  undo_history.Record(before, bracket_state());
}

void TMyWindow::edit_contestant_names() {
  if (what_if_) return;  // the key's header has nothing hypothetical
  // Both names are one edit to undo, also when only the first was taken.
  const TBracketState before = bracket_state();
  struct TRecord {
    TMyWindow& w;
    const TBracketState& before;
    ~TRecord() { w.undo_history.Record(before, w.bracket_state()); }
  } record{*this, before};
  char r_s[kNameBufferSize];

  const bool is_key = is_key_name(first_name);
  std::snprintf(r_s, sizeof r_s, "%s", is_key ? "" : first_name);
  TInputDialog first(this, kCaptionContestantName, kPromptFirstName, r_s, sizeof r_s);
  if (first.Execute() != IDOK) return;
  clean_name_stng(r_s);
  if (std::strcmp(r_s, first_name) != 0) {
    not_saved_data = 1;
    std::snprintf(first_name, sizeof first_name, "%s", r_s);
  }

  std::snprintf(r_s, sizeof r_s, "%s", last_name);
  TInputDialog last(this, kCaptionContestantName, kPromptLastName, r_s, sizeof r_s);
  if (last.Execute() != IDOK) return;
  clean_name_stng(r_s);
  if (std::strcmp(r_s, last_name) != 0) {
    not_saved_data = 1;
    std::snprintf(last_name, sizeof last_name, "%s", r_s);
  }

  // The guess of the final's total, or the key's real total, when the pool
  // ranks tied totals by it.
  const TPoolSettingsRead settings = read_pool_settings(pool_dir());
  if (!settings.ok() || settings.settings.rules.tie_breaker != TTieBreaker::FinalTotal) return;
  char guess[16];
  if (tie_break >= 0)
    std::snprintf(guess, sizeof guess, "%d", tie_break);
  else
    guess[0] = '\0';
  TInputDialog total(this, kCaptionTieBreak, is_key ? kPromptTieBreakTotal : kPromptTieBreakGuess,
                     guess, sizeof guess);
  if (total.Execute() != IDOK) return;
  const std::string typed = trimmed_setting(guess);
  const int value =
      typed.empty() ? kNoTieBreak : parse_tie_break_line(std::string("TIE-BREAK ") + typed);
  if (!typed.empty() && value == kNoTieBreak) {
    show_message(*this, make_message(kCaptionTieBreak, TMessageIcon::Exclamation, kMsgTieBreakBad,
                                     typed.c_str()));
    return;
  }
  if (value != tie_break) {
    not_saved_data = 1;
    tie_break = value;
  }
}
