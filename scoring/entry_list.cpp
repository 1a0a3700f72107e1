// Building "FILES.LST" from the entry files of the working directory, giving
// every oddly named entry file the next free regular name on the way.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "core/entry_names.h"
#include "core/file_names.h"
#include "scoring/messages.h"
#include "scoring/scoring_run.h"
#include "sys/directory.h"
#include "sys/file_output.h"

namespace {

// Another run may rename an oddly named file first: a new search then finds it
// under its regular name. A few searches are enough for any number of runs at
// once; after the last, a file gone is reported as one that could not be
// renamed.
constexpr int kSearches = 8;

enum class TRenamed { Yes, NoFreeName, Gone, Failed };

// Gives an oddly named file the next free regular name. A name found free can
// be taken by another program before the rename: then the next free one is
// tried. Gone when the file went since the search (renamed by another run, or
// removed).
TRenamed give_regular_name(TScoringRun& run, const char* odd, char* new_name) {
  for (;;) {
    if (!next_free_entry_name(run.file_save_inx, new_name, run.folder)) return TRenamed::NoFreeName;
    if (rename_file(run.path(odd).c_str(), run.path(new_name).c_str())) return TRenamed::Yes;
    if (errno == ENOENT) return TRenamed::Gone;
    if (errno != EEXIST) return TRenamed::Failed;
    ++run.file_save_inx;
  }
}

TMessage left_out_message(const TLeftOut& left) {
  char text[kMessageSize];
  switch (left.kind) {
    case TLeftOutKind::LinkToNoFile:
      std::snprintf(text, sizeof text, kMsgEntryLinkToNoFile, left.name.c_str());
      break;
    case TLeftOutKind::DanglingLink:
      std::snprintf(text, sizeof text, kMsgEntryLinkToNothing, left.name.c_str());
      break;
    case TLeftOutKind::SameFile:
      std::snprintf(text, sizeof text, kMsgEntrySameFile, left.name.c_str(), left.same_as.c_str());
      break;
  }
  TMessage m = make_message(kCaptionFileError, TMessageIcon::Exclamation, "%s", text);
  m.subject = left.name;
  return m;
}

}  // namespace

TRunStatus make_entry_list(TScoringRun& run) {
  TOutputFile out(run.run_file(all_file_list).c_str());
  if (!out)
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Question, kMsgNameListOpen));

  // The search reads the whole directory before the first name comes back,
  // so a file renamed here is neither missed nor found again.
  std::vector<std::string> listed;
  std::vector<TMessage> failed;
  ffblk file_blk;
  const std::string pattern = entry_search_pattern(run.folder);
  for (int search = 1;; ++search) {
    listed.clear();
    failed.clear();
    bool vanished = false;
    for (int done = findfirst(pattern.c_str(), &file_blk, FA_ARCH); done == 0;
         done = findnext(&file_blk)) {
      if (is_regular_entry_name(file_blk.ff_name) || !run.writes_pool_folder()) {
        listed.emplace_back(file_blk.ff_name);
        continue;
      }
      char new_file_name[kEntryNameSize];
      const TRenamed renamed = give_regular_name(run, file_blk.ff_name, new_file_name);
      if (renamed == TRenamed::NoFreeName) {
        run.reporter.Report(
            make_message(kCaptionFileSaveError, TMessageIcon::None, kMsgTooManyFiles));
        return TRunStatus::StopReported();
      }
      if (renamed == TRenamed::Gone && search < kSearches) {
        vanished = true;
        continue;
      }
      if (renamed != TRenamed::Yes) {
        failed.push_back(make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgEntryRename,
                                      file_blk.ff_name));
        continue;
      }
      run.forget(new_file_name);
      listed.emplace_back(new_file_name);
    }
    if (!vanished) break;
  }
  for (const TLeftOut& left : file_blk.left_out) run.reporter.Report(left_out_message(left));
  for (const TMessage& m : failed) run.reporter.Report(m);

  // In name order, which is the order of the entry numbers. The search yields
  // names in that order; only a renamed file can be out of it.
  std::sort(listed.begin(), listed.end());
  for (const std::string& name : listed) out.printf("%s\n", name.c_str());
  if (TRunStatus st = finish_output(out); st.stopped) return st;
  run.record_list(all_file_list, std::move(listed));
  return {};
}
