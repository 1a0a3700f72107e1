// File/Export Standings Page...: the standings as web pages, written into a
// folder chosen (made when missing), never the pool folder. The chances are
// played out behind a progress dialog with Cancel; cancelled, nothing is
// written.
#include <string>

#include "framework/pool_dialogs.h"
#include "framework/task_dialogs.h"
#include "scoring/messages.h"
#include "scoring/standings_publish.h"
#include "ui/message_boxes.h"
#include "ui/my_window.h"

namespace {

constexpr char kFolderSetting[] = "StandingsPageFolder";
constexpr char kAskFolder[] = "Folder for the standings pages";
constexpr char kProgressLabel[] = "Playing out the open games...";

}  // namespace

void TMyWindow::CmFileExportStandings() {
  std::string dir = Setting(kFolderSetting);
  if (dir.empty()) dir = pool_file("standings");
  if (!FolderDialog(this, kAskFolder, dir, true)) return;
  TPublishResult result;
  RunWithProgress(this, kCaptionPublish, kProgressLabel, [&](TProgress& progress) {
    TSiteOptions options;
    options.date = publish_date_now();
    options.chances.cancel = &progress.cancel;
    options.chances.progress = [&progress](double fraction, std::uint64_t) {
      progress.fraction = fraction;
    };
    result = publish_standings(working_dir, dir, options);
  });
  if (result.status == TPublishStatus::Cancelled) return;
  if (result.status == TPublishStatus::Ok) SetSetting(kFolderSetting, dir);
  show_message(*this, publish_message(result, dir));
}
