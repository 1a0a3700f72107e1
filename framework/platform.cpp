/*
 * Holds the one installed backend and hands it out under each of its service interfaces.
 * SetPlatform must come before any accessor or TBusyCursor, because Platform aborts when nothing
 * is installed.
 */
#include "framework/platform.h"

#include <cstdio>
#include <cstdlib>

#include "framework/busy_cursor.h"

namespace {
TPlatform* installed = nullptr;
}

std::unique_ptr<TBackgroundTask> TTaskRunner::StartTask(TTaskWork work) {
  const std::atomic<bool> stop{false};
  if (TTaskResult result = work(stop)) result();
  // Work and result are both finished by now, so there is no task to hand back and callers must
  // accept null.
  return nullptr;
}

TPlatform& Platform() {
  if (!installed) {
    std::fputs("quorvane: no user interface backend installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void SetPlatform(TPlatform* platform) {
  installed = platform;
}

TMessageService& Messages() {
  return Platform();
}

TDialogService& Dialogs() {
  return Platform();
}

TPrintService& PrintService() {
  return Platform();
}

TSettingsStore& SettingsStore() {
  return Platform();
}

TFolderWatcher& FolderWatcher() {
  return Platform();
}

TTaskRunner& TaskRunner() {
  return Platform();
}

TBusyCursor::TBusyCursor() {
  Platform().SetBusy(true);
}

TBusyCursor::~TBusyCursor() {
  // The platform is looked up again, so it must still be installed when the cursor object ends.
  Platform().SetBusy(false);
}
