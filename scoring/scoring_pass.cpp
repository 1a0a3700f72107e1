// Scoring every entry named in a list file against a result key, one
// standings line per entry.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "scoring/messages.h"
#include "scoring/rules_score.h"
#include "scoring/scoring_run.h"
#include "sys/file_input.h"
#include "sys/file_output.h"
#include "sys/text_lines.h"

namespace {

// The lines of a list file as the run reads them: whole, cut to 199
// characters, ending at a zero byte. Not read past kListFileLimit bytes:
// TooLong then, and no lines.
TReadStatus read_list_file(const char* name, std::vector<std::string>& lines) {
  std::string data;
  const TReadStatus status = read_file(name, data, kListFileLimit).status;
  if (status == TReadStatus::NotOpened || status == TReadStatus::TooLong) return status;
  TTextReader reader(data);
  char line[kListLineLimit];
  while (reader.read_whole_line(line, sizeof line)) lines.emplace_back(line);
  return status;
}

}  // namespace

TRunStatus check_run_rules(const TScoringRun& run) {
  if (standings_fields_hold(run.rules)) return {};
  char text[kMessageSize];
  std::snprintf(text, sizeof text, kMsgRulesTooLarge, describe_rules(run.rules).c_str());
  return TRunStatus::Stop(make_message(kCaptionFileError, TMessageIcon::Exclamation, "%s", text));
}

TRunStatus score_list(TScoringRun& run, const char* file_list_name, const int16 rslt_key[][kSlots],
                      TOutputFile* out, TPassOutput* kept, int* count) {
  run.max_score = 0;
  if (TRunStatus st = check_run_rules(run); st.stopped) return st;
  run.layout = standings_layout(run.rules);
  const bool default_points = default_scoring(run.rules);
  TScoringRun::TWrittenList* written = run.written_list(file_list_name);
  std::vector<std::string> from_disk;
  if (!written) {
    const std::string list = run.run_file(file_list_name);
    const TReadStatus status = read_list_file(list.c_str(), from_disk);
    if (status == TReadStatus::NotOpened)
      return TRunStatus::Stop(
          make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgValidListOpen));
    if (status == TReadStatus::TooLong)
      return TRunStatus::Stop(make_message(kCaptionFileError, TMessageIcon::Exclamation,
                                           kMsgListTooLong, list.c_str()));
  }
  const std::vector<std::string>& lines = written ? written->lines : from_disk;
  const int generation = run.memo_generation(rslt_key);
  if (kept) kept->lines.clear();

  std::string text;
  int cntr = 0;
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The entries of a list this run wrote are looked up once.
    std::optional<std::size_t> index = written ? written->entries[i] : std::nullopt;
    if (!index) {
      index = run.load(lines[i]);
      if (!index) continue;  // reported; the entry is skipped
      if (written) written->entries[i] = index;
    }
    TRunEntry& entry = run.entry(*index);
    TEntryScore score;
    if (default_points) {
      score_with_memo(entry.entry.picks, entry.memo, rslt_key, generation, score);
    } else {
      int16 picks[kRounds][kSlots];
      std::memcpy(picks, entry.entry.picks, sizeof picks);
      score = score_picks(run.rules, picks, rslt_key);
    }
    if (kept) {
      // In the usual layout the total column is the total; a line in another
      // layout is always kept, as its column may hold anything.
      auto standard = [&](std::size_t e, int c) {
        return run.entries()[e].standard_layout && c <= 999;
      };
      if (!kept->top_only || !standard(*index, cntr) || score.total >= run.max_score) {
        if (kept->top_only && standard(*index, cntr) && score.total > run.max_score) {
          std::erase_if(kept->lines, [&](const TPassLine& l) {
            return standard(l.entry, l.cntr) && l.score.total < score.total;
          });
        }
        kept->lines.push_back({*index, cntr, score});
      }
    }
    if (out) append_standings_line(text, entry.names, cntr, entry.file_field, score, run.layout);
    ++cntr;
    if (score.total > run.max_score) run.max_score = static_cast<int16>(score.total);
    last = index;
  }

  // The last entry loaded, with its picks as scored (scoring the same entry
  // again gives the same picks).
  if (last) {
    TScoringRun::TLast l;
    l.entry = *last;
    std::memcpy(l.picks, run.entries()[*last].entry.picks, sizeof l.picks);
    score_picks(l.picks, rslt_key);
    run.last = l;
  }
  if (out && !text.empty()) out->write(text);
  if (count) *count = cntr;
  if (cntr > kMaxEntries)
    return TRunStatus::Stop(
        make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgTooManyEntries));
  return {};
}
