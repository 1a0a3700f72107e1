// Edit/Undo and Redo of the edits of the bracket shown, and the history they
// work on: every pick or name edit is kept as the state before it, and the
// history starts afresh whenever another bracket is shown.
#include <cstring>

#include "ui/command_ids.h"
#include "ui/my_window.h"

TBracketState TMyWindow::bracket_state() const {
  TBracketState s;
  std::memcpy(s.picks, team_picks, sizeof s.picks);
  std::memcpy(s.last_name, last_name, sizeof s.last_name);
  std::memcpy(s.first_name, first_name, sizeof s.first_name);
  // Terminated, whatever the arrays held.
  s.last_name[kNameSize - 1] = s.first_name[kNameSize - 1] = '\0';
  s.tie_break = tie_break;
  return s;
}

void TMyWindow::forget_edits() {
  // Without unsaved edits, the bracket shown is the one on disk.
  undo_history.Reset(not_saved_data == 0 ? std::optional<TBracketState>(bracket_state())
                                         : std::nullopt);
}

void TMyWindow::restore_bracket_state(const TBracketState& s) {
  std::memcpy(team_picks, s.picks, sizeof team_picks);
  std::memcpy(last_name, s.last_name, sizeof last_name);
  std::memcpy(first_name, s.first_name, sizeof first_name);
  tie_break = s.tie_break;
  not_saved_data = undo_history.Modified(s) ? 1 : 0;
  Invalidate(true);
}

void TMyWindow::CmEditUndo() {
  if (what_if()) return;
  TBracketState before;
  if (undo_history.Undo(bracket_state(), before)) restore_bracket_state(before);
}

void TMyWindow::CmEditRedo() {
  if (what_if()) return;
  TBracketState after;
  if (undo_history.Redo(bracket_state(), after)) restore_bracket_state(after);
}

bool TMyWindow::IsCommandEnabled(int id) const {
  switch (id) {
    case CM_WHATIFRESET:
    case CM_WHATIFAPPLY:
    case CM_WHATIFFAVOURITES:
    case CM_WHATIFENTRYPICKS:
      return what_if();
    case CM_FILESAVE:  // hypothetical results are no entry's picks
      return !what_if();
    default:
      break;
  }
  if (id == CM_EDITUNDO) return !what_if() && undo_history.CanUndo();
  if (id == CM_EDITREDO) return !what_if() && undo_history.CanRedo();
  return true;
}
