#include "ui/lock_flags.h"

#include "core/entry_lock.h"
#include "ui/lock_texts.h"

void flag_lock_changes(const std::string& folder, TShownStandings& shown) {
  const TLockCheck check = check_entry_lock(folder);
  if (check.status == TLockRead::Damaged) {
    shown.note += (shown.note.empty() ? "" : " ") + check.error;
    return;
  }
  if (!check.locked) return;
  for (std::size_t i = 0; i < shown.files.size() && i < shown.rows.size(); ++i) {
    TListRow& row = shown.rows[i];
    if (row.size() <= kStandingsName) continue;
    if (check.is_changed(shown.files[i]))
      row[kStandingsName].text += kFlagChangedAfterLock;
    else if (check.is_added(shown.files[i]))
      row[kStandingsName].text += kFlagAddedAfterLock;
  }
  shown.note += (shown.note.empty() ? "" : " ") + lock_check_summary(check);
}
