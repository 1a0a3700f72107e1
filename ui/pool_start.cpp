// Where the program starts: the pool of the current folder, or the one named
// on the command line; else the pool used last; else what the user chooses:
// a new pool, another pool's folder, or a copy of the demo pool.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/file_names.h"
#include "framework/pool_dialogs.h"
#include "sys/directory.h"
#include "ui/message_boxes.h"
#include "ui/path_sizes.h"
#include "ui/pool_choice.h"
#include "ui/pool_texts.h"

namespace {

bool holds_pool(const std::string& dir) {
  return name_exists((dir + "/" + setup_file_name).c_str());
}

// The demo pool that came with the program: installed beside it, or in the
// source tree it was built from.
std::string demo_pool() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const char* rel : {"../share/quorvane/demo-pool", "../../examples/demo-pool"}) {
      const std::filesystem::path p = exe.parent_path() / rel;
      if (holds_pool(p.string())) return std::filesystem::weakly_canonical(p, ec).string();
    }
  }
  return QV_DEMO_POOL_DIR;
}

bool copy_demo_pool(std::string& dir) {
  if (!FolderDialog(nullptr, kAskDemoFolder, dir)) return false;
  TWindow owner;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec) || !std::filesystem::is_empty(dir, ec)) {
    show_message(owner, make_message(kCaptionPool, TMessageIcon::Exclamation, kMsgFolderNotEmpty,
                                     dir.c_str()));
    return false;
  }
  const std::string demo = demo_pool();
  if (!holds_pool(demo)) {
    show_message(owner, make_message(kCaptionPool, TMessageIcon::Exclamation, kMsgDemoMissing,
                                     demo.c_str()));
    return false;
  }
  for (const auto& e : std::filesystem::directory_iterator(demo, ec))
    if (e.is_regular_file()) std::filesystem::copy_file(e.path(), dir / e.path().filename(), ec);
  return !ec;
}

}  // namespace

void choose_start_pool(bool pool_named) {
  char here[kWorkingDirSize];
  if (pool_named || name_exists(setup_file_name)) {
    if (name_exists(setup_file_name) && get_current_dir(here, sizeof here)) remember_pool(here);
    return;
  }
  const std::string last = last_pool();
  if (!last.empty() && holds_pool(last) && change_dir(last.c_str())) return;

  std::string dir = get_current_dir(here, sizeof here) ? here : "";
  bool chosen = false;
  switch (ChoiceDialog(nullptr, kCaptionPool, kMsgNoPoolHere,
                       {kChoiceNewPool, kChoiceOpenPool, kChoiceDemoPool})) {
    case 0:
      chosen = make_new_pool(nullptr, dir);
      break;
    case 1:
      chosen = FolderDialog(nullptr, kAskPoolFolder, dir);
      break;
    case 2:
      chosen = copy_demo_pool(dir);
      break;
    default:
      break;
  }
  // Started where it was, when nothing was chosen: as it always has.
  if (chosen && change_dir(dir.c_str()) && holds_pool(".")) remember_pool(dir);
}
