/*
 * Checks the pool folder against its lock and writes the findings into the standings about to be
 * shown: a flag in the name cell of each changed or added entry, and a summary in the note. A
 * damaged lock adds only its error.
 */
#include "ui/lock_flags.h"

#include "core/entry_lock.h"
#include "core/messages.h"

void flag_lock_changes(const std::string& folder, TShownStandings& shown) {
  const TLockCheck check = check_entry_lock(folder);
  if (check.status == TLockRead::Damaged) {
    shown.note += (shown.note.empty() ? "" : " ") + check.error;
    return;
  }
  if (!check.locked) return;
  for (std::size_t i = 0; i < shown.files.size() && i < shown.rows.size(); ++i) {
    TListRow& row = shown.rows[i];
    // A row too short to have a name cell is left alone.
    if (row.size() <= kStandingsName) continue;
    // Also on hover, for a name too long for its column.
    const char* flag = check.is_changed(shown.files[i]) ? kLockFlagChanged
                       : check.is_added(shown.files[i]) ? kLockFlagAdded
                                                        : nullptr;
    if (!flag) continue;
    TListCell& name = row[kStandingsName];
    name.text += std::string(" (") + flag + ")";
    // The flagged name goes above the cell's earlier tip, which is kept.
    name.tip = name.text + (name.tip.empty() ? "" : "\n" + name.tip);
  }
  shown.note += (shown.note.empty() ? "" : " ") + lock_check_summary(check);
}
