// The entries and lists a scoring run keeps in memory, and its kept lines.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "scoring/scoring_run.h"
#include "sys/file_input.h"
#include "sys/file_output.h"

namespace {

constexpr std::size_t kFileNameSize = 300;  // what the loader keeps of a file name

// An entry file found empty may be a name just taken by a save that puts its
// entry there at once (so a new name is taken where the file system has no
// hard links): it is read again after a moment, for at most 30 ms.
TEntryReadError read_entry_settled(const char* name, TEntry& entry) {
  for (int look = 0;; ++look) {
    const TEntryReadError error = read_entry_file(name, entry);
    if (error == TEntryReadError::None || look == 4 || !is_empty_file(name)) return error;
    std::this_thread::sleep_for(std::chrono::milliseconds(2 << look));
  }
}

}  // namespace

TScoringRun::TScoringRun(TRunReporter& r, int16& inx, const char (*teams)[kTeamNameSize],
                         std::string pool_folder)
    : reporter(r), file_save_inx(inx), team(teams), folder(std::move(pool_folder)) {
  entries_.reserve(1024);
}

std::string TScoringRun::key_path() const {
  return key_file.empty() ? path(qv_key_file) : key_file;
}

std::string TScoringRun::key_name() const {
  return key_file.empty() ? std::string(qv_key_file) : key_file;
}

std::optional<std::size_t> TScoringRun::load(const std::string& list_line) {
  if (const auto it = by_line_.find(list_line); it != by_line_.end()) return it->second;
  TRunEntry e;
  // A list line holds a name in its file field's width: an oddly named file
  // a run that renames nothing scores under its own name comes back padded.
  std::string name = list_line;
  if (!writes_pool_folder())
    while (!name.empty() && name.back() == ' ') name.pop_back();
  const TEntryReadError error = read_entry_settled(path(name.c_str()).c_str(), e.entry);
  if (error != TEntryReadError::None) {
    // Not kept: the next pass tries again and reports it again.
    reporter.Report(entry_read_message(error, list_line.c_str()));
    return std::nullopt;
  }
  char bare[kFileNameSize];
  copy_text(bare, sizeof bare, list_line.c_str());
  remove_path_info(bare);
  e.file_name = bare;
  e.names = standings_names(e.entry.last_name, e.entry.first_name);
  e.file_field = standings_file_field(bare);
  e.standard_layout =
      e.names.size() == 2 * kNameWidth + 1 && e.file_field.size() == kFileNameWidth + 1;
  entries_.push_back(std::move(e));
  by_line_[list_line] = entries_.size() - 1;
  return entries_.size() - 1;
}

void TScoringRun::forget(const std::string& name) {
  if (by_line_.erase(name) == 0) return;
  for (auto& [list_name, list] : lists_) list.entries.assign(list.entries.size(), std::nullopt);
}

TScoringRun::TWrittenList* TScoringRun::written_list(const std::string& name) {
  const auto it = lists_.find(name);
  return it == lists_.end() ? nullptr : &it->second;
}

void TScoringRun::record_list(const std::string& name, std::vector<std::string> lines) {
  TWrittenList& list = lists_[name];
  list.entries.assign(lines.size(), std::nullopt);
  list.lines = std::move(lines);
}

int TScoringRun::memo_generation(const int16 key[][kSlots]) {
  if (generation_ < 0 || std::memcmp(memo_key_, key, sizeof memo_key_) != 0) {
    std::memcpy(memo_key_, key, sizeof memo_key_);
    ++generation_;
  }
  return generation_;
}

TRunStatus finish_output(TOutputFile& out) {
  if (out.close()) return {};
  return TRunStatus::Stop(make_message(kCaptionFileError, TMessageIcon::Exclamation,
                                       kMsgOutputWrite, out.name().c_str()));
}

std::string standings_line(const TScoringRun& run, const TPassLine& line) {
  const TRunEntry& e = run.entries()[line.entry];
  std::string out;
  append_standings_line(out, e.names, line.cntr, e.file_field, line.score, run.layout);
  return out;
}

void standings_line_as_read(const TScoringRun& run, const TPassLine& line, char* buf,
                            std::size_t size) {
  std::string text = standings_line(run, line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  std::snprintf(buf, size, "%s", text.c_str());
}

int standings_field(const TScoringRun& run, const TPassLine& line, int column) {
  // In the usual layout the columns hold exactly these numbers.
  if (run.entries()[line.entry].standard_layout && line.cntr >= 0 && line.cntr <= 999) {
    if (column == run.layout.total_column()) return line.score.total;
    if (column == run.layout.remaining_column()) return line.score.remaining;
  }
  char text[kListLineLimit];
  standings_line_as_read(run, line, text, sizeof text);
  return find_parameter(text, column, run.layout.total_width);
}
