/*
 * Keeps two stacks of whole bracket states; Undo and Redo move one step between them, swapping in
 * the caller's current state.
 */
#include "ui/undo_history.h"

#include <cstring>

bool TBracketState::operator==(const TBracketState& other) const {
  // Names compare only up to their terminator, so leftover bytes behind it don't count as an edit.
  return std::memcmp(picks, other.picks, sizeof picks) == 0 &&
         std::strcmp(last_name, other.last_name) == 0 &&
         std::strcmp(first_name, other.first_name) == 0 && tie_break == other.tie_break;
}

void TUndoHistory::Reset(const std::optional<TBracketState>& saved) {
  undo_.clear();
  redo_.clear();
  saved_ = saved;
}

void TUndoHistory::Record(const TBracketState& before, const TBracketState& after) {
  if (before == after) return;
  if (undo_.size() >= kLimit) undo_.erase(undo_.begin());
  undo_.push_back(before);
  redo_.clear();
}

bool TUndoHistory::Undo(const TBracketState& now, TBracketState& out) {
  if (undo_.empty()) return false;
  // now must not alias out, which is overwritten before now is pushed.
  out = undo_.back();
  undo_.pop_back();
  redo_.push_back(now);
  return true;
}

bool TUndoHistory::Redo(const TBracketState& now, TBracketState& out) {
  if (redo_.empty()) return false;
  out = redo_.back();
  redo_.pop_back();
  // Needs no kLimit check: each redo entry came off undo_, and Record clears redo_.
  undo_.push_back(now);
  return true;
}
