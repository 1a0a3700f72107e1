// quorvane-batch lock, verify and unlock: sealing the pool's entries in
// LOCK.TXT, and checking them against it.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/entry_lock.h"
#include "core/messages.h"
#include "print/lines_printout.h"
#include "ui/lock_texts.h"
#if QV_WITH_QT
#include "framework/qt/qt_offscreen_app.h"
#include "framework/qt/qt_print.h"
#endif

namespace {

// verify: no lock in force, or LOCK.TXT damaged.
constexpr int kVerifyNoLock = 4;

// Seals the pool's entries, checks them against the seal and ends it, one function for each
// command. The three commands share no state in memory: each calls the entry lock functions for
// the current directory, and run_verify relies on what an earlier lock left in LOCK.TXT.
// print_list_pdf serves run_lock alone, and in a build without Qt it just reports that and fails.
bool print_list_pdf(const TLockEvent& lock, const std::string& file) {
#if QV_WITH_QT
  TQtOffscreenApp qt;
  TLinesPrintout printout(kCaptionLockEntries, lock_list_lines(lock));
  const TPdfResult result = qt_print_to_pdf(printout, file);
  if (result == TPdfResult::Ok) return true;
  std::fprintf(stderr, "quorvane-batch: the list could not be written into %s\n", file.c_str());
#else
  (void)lock;
  (void)file;
  std::fputs("quorvane-batch: this build prints no PDF files (built without Qt)\n", stderr);
#endif
  return false;
}

int run_lock(TBatchSession&, const std::vector<std::string>& args) {
  // Only exactly "--pdf FILE" with a name that is not empty counts; other arguments are refused
  // before anything is locked.
  const bool pdf = args.size() == 2 && args[0] == "--pdf" && !args[1].empty();
  if (!args.empty() && !pdf) {
    std::fputs("quorvane-batch: lock takes no arguments, or --pdf FILE\n", stderr);
    return kBatchUsage;
  }
  // Has to come before lock_entries, or a refused file name would leave the entries locked by a
  // command that reports wrong usage.
  if (pdf && refuse_pool_file_name(args[1], "print into")) return kBatchUsage;
  const TLockResult locked = lock_entries("", std::time(nullptr));
  if (locked.status != TLockChange::Ok) {
    std::fprintf(stderr, "quorvane-batch: %s\n", locked.message.c_str());
    return kBatchFailed;
  }
  for (const std::string& line : lock_list_lines(locked.event)) std::printf("%s\n", line.c_str());
  if (pdf) {
    // The lock is already made at this point and is not taken back. The exit status is
    // kBatchFailed for the missing PDF only, which is why the message says that the lock holds.
    if (!print_list_pdf(locked.event, args[1])) {
      std::fputs("quorvane-batch: the entries are locked all the same\n", stderr);
      return kBatchFailed;
    }
    std::printf("Printed into %s\n", args[1].c_str());
  }
  return kBatchOk;
}

// Gives scripts three answers by exit status: kBatchOk when intact, kBatchFailed when entries
// differ, kVerifyNoLock when there is nothing to compare with.
int run_verify(TBatchSession&, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fputs("quorvane-batch: verify takes no arguments\n", stderr);
    return kBatchUsage;
  }
  const TLockCheck check = check_entry_lock("");
  // Tested before locked, so a damaged file is reported with its own error and not as a missing
  // lock.
  if (check.status == TLockRead::Damaged) {
    std::fprintf(stderr, "quorvane-batch: %s\n", check.error.c_str());
    return kVerifyNoLock;
  }
  if (!check.locked) {
    std::fputs("quorvane-batch: the entries are not locked (no lock in LOCK.TXT)\n", stderr);
    return kVerifyNoLock;
  }
  const std::string time = lock_time_text(check.time);
  // Printed ahead of the intact test, so renamed files are listed whichever way that test goes.
  // They have no place in the counts of the last line.
  for (const auto& [from, to] : check.renamed)
    std::printf("%s: renamed %s after the lock, its bytes as locked\n", lock_file_text(to).c_str(),
                lock_file_text(from).c_str());
  if (check.intact()) {
    std::printf("All %zu entries are as locked at %s.\n", check.sealed, time.c_str());
    return kBatchOk;
  }
  // Pairs each word with a pointer to its list, so one loop prints all three without copying them.
  for (const auto& [word, names] :
       {std::pair{"changed", &check.changed}, std::pair{"added", &check.added},
        std::pair{"removed", &check.removed}})
    for (const std::string& name : *names)
      std::printf("%s: %s after the lock\n", lock_file_text(name).c_str(), word);
  std::printf("%zu changed, %zu added, %zu removed since the lock at %s.\n", check.changed.size(),
              check.added.size(), check.removed.size(), time.c_str());
  return kBatchFailed;
}

int run_unlock(TBatchSession&, const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fputs("quorvane-batch: unlock takes no arguments\n", stderr);
    return kBatchUsage;
  }
  // The message from unlock_entries is used both ways: as the error when it fails and as the line
  // on standard output when it succeeds.
  const TLockResult unlocked = unlock_entries("", std::time(nullptr));
  if (unlocked.status != TLockChange::Ok) {
    std::fprintf(stderr, "quorvane-batch: %s\n", unlocked.message.c_str());
    return kBatchFailed;
  }
  std::printf("%s\n", unlocked.message.c_str());
  return kBatchOk;
}

const TBatchCommandRegistration kLock{
    "lock",
    "lock [--pdf FILE]      Pool/Lock Entries: seals every entry file (its name, contestant\n"
    "                         and SHA-256) in LOCK.TXT and lists them; with --pdf, the list\n"
    "                         printed into a PDF file to hand round",
    &run_lock};

// The exit statuses 0, 1 and 4 are typed into this text and must follow kBatchOk, kBatchFailed and
// kVerifyNoLock if those change.
const TBatchCommandRegistration kVerify{
    "verify",
    "verify                 checks the entry files against the lock: exit 0 when every one\n"
    "                         is as sealed, 1 listing each one changed, added or removed,\n"
    "                         4 when nothing is locked or LOCK.TXT is damaged",
    &run_verify};

const TBatchCommandRegistration kUnlock{
    "unlock",
    "unlock                 Pool/Unlock Entries: ends the lock, recorded in LOCK.TXT; unlike\n"
    "                         the window, it does not ask first",
    &run_unlock};

}  // namespace
