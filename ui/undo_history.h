// The undo history of the bracket shown: the picks and names before each
// edit, and those undone since, as whole copies (a bracket is a few hundred
// bytes). It also knows which state was last loaded or saved, so that undoing
// back to it leaves no unsaved edits.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/bracket.h"

// What an edit changes: the picks and both names.
struct TBracketState {
  int16 picks[kRounds][kSlots];
  char last_name[kNameSize];
  char first_name[kNameSize];
  int tie_break = kNoTieBreak;  // the guess of the final's total (the key's: the total)
  bool operator==(const TBracketState& other) const;
};

class TUndoHistory {
 public:
  // Edits kept to undo; the oldest goes first beyond them.
  static constexpr std::size_t kLimit = 500;

  // Forgets every edit: a bracket was loaded, saved anew or emptied. saved,
  // when given, is the state as it is on disk.
  void Reset(const std::optional<TBracketState>& saved);
  // The state now is on disk (after a save); the edits stay.
  void MarkSaved(const TBracketState& now) { saved_ = now; }
  // An edit turned before into after; nothing is kept when they are equal.
  // Redoing is no longer possible after a new edit.
  void Record(const TBracketState& before, const TBracketState& after);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The state to go back to from now; now is kept for Redo. False when there
  // is nothing to undo.
  bool Undo(const TBracketState& now, TBracketState& out);
  bool Redo(const TBracketState& now, TBracketState& out);
  // Whether state differs from the one last loaded or saved (true when that
  // is not known).
  bool Modified(const TBracketState& state) const { return !saved_ || !(*saved_ == state); }

 private:
  std::vector<TBracketState> undo_;
  std::vector<TBracketState> redo_;
  std::optional<TBracketState> saved_;
};
