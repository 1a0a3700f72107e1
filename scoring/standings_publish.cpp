#include "scoring/standings_publish.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/entry_lock.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "core/pool_settings.h"
#include "scoring/messages.h"
#include "sys/directory.h"
#include "sys/file_output.h"

namespace fs = std::filesystem;

namespace {

bool write_page(const std::string& dir, const TSitePage& page) {
  TOutputFile out(in_folder(dir, page.file.c_str()).c_str());
  // Without a sync of each page: a reader still sees the old page or the
  // new one, never a part, and a thousand syncs would cost seconds.
  return out.is_open() && out.write(page.html) && out.close();
}

// While the entries are locked: "changed after lock" or "added after lock"
// beside each such entry, and the check's sentence on every page.
void add_lock_notes(const std::string& folder, TSiteOptions& options) {
  const TLockCheck lock = check_entry_lock(folder);
  if (lock.status == TLockRead::Damaged) {
    options.lock_note = lock.error;
    return;
  }
  for (const std::string& name : lock.changed) options.entry_notes[name] = kLockFlagChanged;
  for (const std::string& name : lock.added) options.entry_notes[name] = kLockFlagAdded;
  options.lock_note = lock_check_summary(lock);
}

}  // namespace

TPublishResult publish_standings(const std::string& folder, const std::string& dir,
                                 TSiteOptions options) {
  const std::string pool_dir = folder.empty() ? std::string(".") : folder;
  if (same_directory(dir.c_str(), pool_dir.c_str())) return {TPublishStatus::PoolFolder, dir};
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  if (fs::exists(st) && !fs::is_directory(st)) return {TPublishStatus::NotAFolder, dir};

  const TPool pool = TPool::read(folder, options.chances.cancel);
  if (options.pool_name.empty()) options.pool_name = read_pool_settings(folder).settings.name;
  add_lock_notes(folder, options);
  const TStandingsSite site = standings_site(pool, options);
  if (site.cancelled) return {TPublishStatus::Cancelled, ""};
  if (!site.error.empty()) return {TPublishStatus::Settings, site.error};

  if (!fs::exists(st)) {
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return {TPublishStatus::CannotMake, dir};
  }
  // Made meanwhile as (or through a link to) the pool folder.
  if (same_directory(dir.c_str(), pool_dir.c_str())) return {TPublishStatus::PoolFolder, dir};

  TPublishResult result;
  // The folder is swept of a killed run's temporary files once, not once a page.
  const TWriteBatch batch;
  std::vector<const TSitePage*> order;
  for (std::size_t i = 1; i < site.pages.size(); ++i) order.push_back(&site.pages[i]);
  if (!site.pages.empty()) order.push_back(&site.pages[0]);
  for (const TSitePage* page : order) {
    if (!write_page(dir, *page)) return {TPublishStatus::WriteFailed, page->file, result.pages};
    ++result.pages;
  }
  return result;
}

std::string publish_date_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

TMessage publish_message(const TPublishResult& result, const std::string& dir) {
  switch (result.status) {
    case TPublishStatus::Ok: {
      char text[kMessageSize];
      const std::string index = in_folder(dir, "index.html");
      std::snprintf(text, sizeof text, kMsgPublishDone, result.pages, dir.c_str(), index.c_str());
      // A note, as other saves confirm theirs.
      return TMessage{text, kCaptionFileSaved, TMessageIcon::None, {}};
    }
    case TPublishStatus::PoolFolder:
      return make_message(kCaptionPublish, TMessageIcon::Exclamation, kMsgPublishPoolFolder,
                          dir.c_str());
    case TPublishStatus::NotAFolder:
      return make_message(kCaptionPublish, TMessageIcon::Exclamation, kMsgPublishNotFolder,
                          dir.c_str());
    case TPublishStatus::CannotMake:
      return make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgPublishMakeFolder,
                          dir.c_str());
    case TPublishStatus::WriteFailed: {
      const std::string path = in_folder(dir, result.detail.c_str());
      return make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgPublishWrite,
                          path.c_str());
    }
    case TPublishStatus::Settings:
      return TMessage{result.detail, kCaptionPublish, TMessageIcon::Exclamation, {}};
    case TPublishStatus::Cancelled:
      break;
  }
  return {};
}
