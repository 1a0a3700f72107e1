// Pool/Lock Entries and Pool/Unlock Entries...: sealing the pool's entries in
// LOCK.TXT, with the list printed to hand round, and ending the lock.
#include <cstdio>
#include <ctime>
#include <string>

#include "core/entry_lock.h"
#include "core/messages.h"
#include "framework/message_box.h"
#include "print/lines_printout.h"
#include "ui/lock_texts.h"
#include "ui/my_window.h"
#include "ui/print_checked.h"

void TMyWindow::CmPoolLockEntries() {
  const TLockResult locked = lock_entries(pool_dir(), std::time(nullptr));
  if (locked.status != TLockChange::Ok) {
    MessageBox(locked.message.c_str(), kCaptionLockEntries, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  refresh_standings();
  if (!ShowNote(locked.message.c_str(), kCaptionLockEntries))
    MessageBox(locked.message.c_str(), kCaptionLockEntries, MB_OK);
  if (!Printer) return;
  // The print dialog offers the printers and a PDF file named for the day of
  // the lock.
  TLinesPrintout printout(kCaptionLockEntries, lock_list_lines(locked.event));
  Printer->SuggestedFileName =
      pool_dir() + "/entries-locked-" + locked.event.time.substr(0, 10) + ".pdf";
  print_checked(*this, *Printer, printout);
}

void TMyWindow::CmPoolUnlockEntries() {
  const TLockCheck check = check_entry_lock(pool_dir());
  if (check.status == TLockRead::Damaged || !check.locked) {
    const std::string text = check.status == TLockRead::Damaged ? check.error : kMsgLockNotLocked;
    MessageBox(text.c_str(), kCaptionUnlockEntries, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  char msg[kMessageSize];
  std::snprintf(msg, sizeof msg, kMsgUnlockQuestion, lock_time_text(check.time).c_str());
  if (MessageBox(msg, kCaptionUnlockEntries, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  const TLockResult unlocked = unlock_entries(pool_dir(), std::time(nullptr));
  refresh_standings();
  if (unlocked.status != TLockChange::Ok)
    MessageBox(unlocked.message.c_str(), kCaptionUnlockEntries, MB_OK | MB_ICONEXCLAMATION);
  else if (!ShowNote(unlocked.message.c_str(), kCaptionUnlockEntries))
    MessageBox(unlocked.message.c_str(), kCaptionUnlockEntries, MB_OK);
}
