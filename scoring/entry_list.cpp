// Building "FILES.LST" from the entry files of the working directory, giving
// every oddly named entry file the next free regular name on the way.
#include "scoring/entry_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "core/file_output.h"
#include "scoring/messages.h"
#include "scoring/run_cache.h"
#include "scoring/work_files.h"
#include "ui/framework/directory.h"
#include "ui/framework/message_box.h"
#include "ui/my_window.h"

bool is_regular_entry_name(const char* name) {
  if (std::strlen(name) != 12) return false;
  if (std::strncmp(name, quorvane_contestant_file, 5) != 0) return false;
  for (int i = 5; i < 8; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return std::strcmp(name + 8, ".QVR") == 0;
}

void TMyWindow::get_list() {
  TOutputFile out_fh(all_file_list);
  if (!out_fh) fatal_file_stop(*this, kMsgNameListOpen, MB_ICONQUESTION);

  // The search reads the whole directory before the first name comes back,
  // so a file renamed here is neither missed nor found again.
  TRunCache* cache = active_run_cache();
  std::vector<std::string> listed;
  bool renamed = false;
  ffblk file_blk;
  for (int done = findfirst(kEntrySearchPattern, &file_blk, FA_ARCH); done == 0;
       done = findnext(&file_blk)) {
    if (is_regular_entry_name(file_blk.ff_name)) {
      listed.emplace_back(file_blk.ff_name);
      continue;
    }
    char new_file_name[30];
    if (!set_next_file_inx(new_file_name)) {
      out_fh.close();
      end_program(0);
    }
    if (!rename_file(file_blk.ff_name, new_file_name)) {
      char msg[kMessageSize];
      std::snprintf(msg, sizeof msg, kMsgEntryRename, file_blk.ff_name);
      MessageBox(msg, kCaptionFileError, MB_OK | MB_ICONEXCLAMATION);
      continue;
    }
    if (cache) cache->forget_entry(new_file_name);
    listed.emplace_back(new_file_name);
    renamed = true;
  }

  // In name order, which is the order of the entry numbers. The search yields
  // names in that order; only a renamed file can be out of it.
  if (renamed) std::sort(listed.begin(), listed.end());
  std::string text;
  for (const std::string& name : listed) {
    output_printf(out_fh.get(), "%s\n", name.c_str());
    text += name;
    text += '\n';
  }
  out_fh.finish(*this);
  if (cache) cache->record_list(all_file_list, std::move(text));
}
