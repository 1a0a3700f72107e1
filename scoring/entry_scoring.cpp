// Scoring every entry named in a list file against a result key, one
// standings line per entry.
#include "scoring/entry_scoring.h"

#include <cstring>

#include "core/file_names.h"
#include "core/file_output.h"
#include "core/text_helpers.h"
#include "scoring/entry_reader.h"
#include "scoring/messages.h"
#include "scoring/run_cache.h"
#include "scoring/scoring_globals.h"
#include "scoring/work_files.h"
#include "ui/framework/message_box.h"

namespace {

// Writes v as printf's "%*d" with width does.
char* put_int(char* p, int v, int width) {
  char digits[12];
  int n = 0;
  unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  do {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  if (v < 0) digits[n++] = '-';
  for (int i = n; i < width; ++i) *p++ = ' ';
  while (n) *p++ = digits[--n];
  return p;
}

void append_padded(std::string& out, const char* text, std::size_t width) {
  const std::size_t len = std::strlen(text);
  out.append(text, len);
  if (len < width) out.append(width - len, ' ');
}

}  // namespace

void take_finalists(const int16 picks[][kSlots], TEntryScore& s) {
  s.final_pick = picks[5][0];
  s.runup_pick = picks[4][0] != s.final_pick ? picks[4][0] : picks[4][1];
}

namespace {

// Scores round I of the picks p, whose feeders (round I - 1) are feed: a
// decided game scores a right pick and takes away a wrong one or none; then a
// team that is out disappears from this round; then what is still open and
// still picked can still be won.
template <int I>
void score_round(int16* p, const int16* feed, const int16* key, TEntryScore& s) {
  constexpr int points = 1 << I;
  constexpr int qnty = kSlots >> I;
  // Each step looks at one slot of this round only (and at the feeders, which
  // this round does not change), so the three steps can be taken slot by slot.
  int rnd_sc = 0;
  int open = 0;
  for (int j = 0; j < qnty; ++j) {
    int16 pick = p[j];
    const bool decided = key[j] != -1;
    const bool right = decided && pick == key[j];
    rnd_sc += right ? points : 0;
    if (decided && !right) pick = -1;
    if constexpr (I > 0) {
      const int16 a = feed[2 * j];
      const int16 b = feed[2 * j + 1];
      if ((a == -1 && b == -1) || (pick != a && pick != b)) pick = -1;
    }
    open += (!decided && pick != -1) ? 1 : 0;
    p[j] = pick;
  }
  s.round[I] = rnd_sc;
  s.total += rnd_sc;
  s.remaining += open * points;
}

template <int I>
void score_round(int16 picks[][kSlots], const int16 rslt_key[][kSlots], TEntryScore& s) {
  score_round<I>(picks[I], I > 0 ? picks[I > 0 ? I - 1 : 0] : nullptr, rslt_key[I], s);
}

// Scores an entry against rslt_key into s, the first kMemoRounds rounds taken
// from memo, which is made when it belongs to an older memo key. The rounds
// after them are scored on the memo's copy of the last memo round and of the
// later rounds as loaded.
void score_entry(const TCachedEntry& e, TEntryMemo& memo, const int16 rslt_key[][kSlots],
                 int generation, TEntryScore& s) {
  static_assert(kMemoRounds == 3 && kRounds == 6, "the tail holds rounds 3 to 6");
  if (memo.generation != generation) {
    int16 scored[kRounds][kSlots];
    std::memcpy(scored, e.picks, sizeof e.picks);
    memo.score = TEntryScore{};
    take_finalists(scored, memo.score);
    score_rounds(scored, rslt_key, 0, kMemoRounds, memo.score);
    for (int r = kMemoRounds - 1; r < kRounds; ++r)
      for (int j = 0; j < (kSlots >> r); ++j) memo.tail[r - (kMemoRounds - 1)][j] = scored[r][j];
    memo.generation = generation;
  }
  // The last memo round is only read; the later rounds are scored on copies.
  int16 p3[4] = {memo.tail[1][0], memo.tail[1][1], memo.tail[1][2], memo.tail[1][3]};
  int16 p4[2] = {memo.tail[2][0], memo.tail[2][1]};
  int16 p5[1] = {memo.tail[3][0]};
  s = memo.score;
  score_round<3>(p3, memo.tail[0], rslt_key[3], s);
  score_round<4>(p4, p3, rslt_key[4], s);
  score_round<5>(p5, p4, rslt_key[5], s);
}

}  // namespace

void score_rounds(int16 picks[][kSlots], const int16 rslt_key[][kSlots], int first, int last,
                  TEntryScore& s) {
  static_assert(kRounds == 6);
  for (int i = first; i < last; ++i) {
    switch (i) {
      case 0:
        score_round<0>(picks, rslt_key, s);
        break;
      case 1:
        score_round<1>(picks, rslt_key, s);
        break;
      case 2:
        score_round<2>(picks, rslt_key, s);
        break;
      case 3:
        score_round<3>(picks, rslt_key, s);
        break;
      case 4:
        score_round<4>(picks, rslt_key, s);
        break;
      case 5:
        score_round<5>(picks, rslt_key, s);
        break;
      default:
        break;
    }
  }
}

TEntryScore score_picks(int16 picks[][kSlots], const int16 rslt_key[][kSlots]) {
  TEntryScore s;
  take_finalists(picks, s);
  score_rounds(picks, rslt_key, 0, kRounds, s);
  return s;
}

std::string standings_names(const char* last_name, const char* first_name) {
  std::string out;
  out.reserve(2 * kNameWidth + 1);
  append_padded(out, last_name, kNameWidth);
  out.push_back(' ');
  append_padded(out, first_name, kNameWidth);
  return out;
}

std::string standings_file_field(const char* file_name) {
  std::string out;
  append_padded(out, file_name, kFileNameWidth);
  out.push_back(' ');
  return out;
}

void append_standings_line(std::string& out, const std::string& names, int cntr,
                           const std::string& file_field, const TEntryScore& score) {
  out.append(names);
  char buf[128];
  char* p = put_int(buf, cntr, 3);
  *p++ = ' ';
  out.append(buf, static_cast<std::size_t>(p - buf));
  out.append(file_field);
  p = buf;
  for (int r = 0; r < kRounds; ++r) {
    p = put_int(p, score.round[r], 2);
    *p++ = ' ';
  }
  p = put_int(p, score.total, 3);
  *p++ = ' ';
  p = put_int(p, score.remaining, 3);
  *p++ = ' ';
  p = put_int(p, score.final_pick, 2);
  *p++ = ' ';
  p = put_int(p, score.runup_pick, 2);
  *p++ = ' ';
  *p++ = '\n';
  out.append(buf, static_cast<std::size_t>(p - buf));
}

std::string standings_line(const TPassLine& line) {
  std::string out;
  append_standings_line(out, line.entry->names, line.cntr, line.entry->file_field, line.score);
  return out;
}

void standings_line_as_read(const TPassLine& line, char* buf, std::size_t size) {
  std::string text = standings_line(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  std::snprintf(buf, size, "%s", text.c_str());
}

int standings_field(const TPassLine& line, int column) {
  // In the usual layout the columns hold exactly these numbers.
  if (line.entry->standard_layout && line.cntr >= 0 && line.cntr <= 999) {
    if (column == kColTotal) return line.score.total;
    if (column == kColRemaining) return line.score.remaining;
  }
  char text[kListLineLimit];
  standings_line_as_read(line, text, sizeof text);
  return find_parameter(text, column, 3);
}

int score_list(TMyWindow& w, const char* file_list_name, const int16 rslt_key[][kSlots],
               std::FILE* out_fh, TPassOutput* kept) {
  int cntr = 0;
  max_score = 0;
  TRunCache* cache = active_run_cache();
  TRunCache::TRecordedList* recorded = cache ? cache->list(file_list_name) : nullptr;
  // A recorded list whose entries are all known has been opened by an earlier
  // pass of this run, and is walked without its text.
  const bool walk_entries = recorded && recorded->complete;
  TLineSource list(walk_entries ? nullptr : file_list_name, recorded ? &recorded->text : nullptr);
  if (!walk_entries && !list.ok()) fatal_file_stop(w, kMsgValidListOpen, MB_ICONEXCLAMATION);
  const int generation = cache ? cache->memo_generation(rslt_key) : -1;
  if (kept) kept->lines.clear();

  std::string out;
  TCachedEntry loaded;                 // the entry just read, when nothing is kept
  const TCachedEntry* last = nullptr;  // the last entry loaded in this pass
  int16 last_picks[kRounds][kSlots];
  int16 picks[kRounds][kSlots];
  char line[kListLineLimit];
  bool all_known = true;
  std::size_t line_no = 0;
  for (;; ++line_no) {
    TCachedEntry* entry = nullptr;
    if (walk_entries) {
      if (line_no >= recorded->entries.size()) break;
      entry = recorded->entries[line_no];
    } else if (recorded && line_no < recorded->entries.size() && recorded->entries[line_no]) {
      entry = recorded->entries[line_no];
      if (!list.skip()) break;
    } else {
      if (!list.next(line, sizeof line)) break;
      strip_final_cr(line);
      if (cache) entry = cache->entry(line);
    }
    if (entry) {
      w.Invalidate(true);  // the repaint the loader queues
    } else {
      char list_line[kListLineLimit];
      std::memcpy(list_line, line, sizeof list_line);
      // A failed load shows its message, and the next pass tries again.
      // Outside a run the entry loader itself reads every pass.
      if (!(cache ? load_entry_quietly(w, line) : w.OpenFile(line, 0, ALG_QUIET))) {
        all_known = false;
        continue;
      }
      if (cache) {
        entry = cache->store_entry(list_line, w);
      } else {
        snapshot_entry(w, loaded);
        entry = &loaded;
      }
    }
    TEntryMemo* memo = &entry->memo;
    if (recorded) {
      if (!walk_entries && recorded->entries.size() <= line_no) {
        recorded->entries.resize(line_no + 1, nullptr);
        recorded->memos.resize(line_no + 1);
      }
      if (recorded->entries[line_no] != entry) {
        recorded->entries[line_no] = entry;
        recorded->memos[line_no] = TEntryMemo{};
      }
      memo = &recorded->memos[line_no];
    }

    TEntryScore score;
    if (generation < 0) {
      std::memcpy(picks, entry->picks, sizeof picks);
      score = score_picks(picks, rslt_key);
    } else {
      score_entry(*entry, *memo, rslt_key, generation, score);
    }
    if (kept) {
      // In the usual layout the total column is the total; a line in another
      // layout is always kept, as its column may hold anything.
      const bool standard = entry->standard_layout && cntr <= 999;
      if (!kept->top_only || !standard || score.total >= max_score) {
        if (kept->top_only && standard && score.total > max_score) {
          std::erase_if(kept->lines, [&](const TPassLine& l) {
            return l.entry->standard_layout && l.cntr <= 999 && l.score.total < score.total;
          });
        }
        kept->lines.push_back({entry, cntr, score});
      }
    }
    if (out_fh) append_standings_line(out, entry->names, cntr, entry->file_field, score);
    ++cntr;
    if (score.total > max_score) max_score = static_cast<int16>(score.total);
    last = entry;
  }

  if (recorded && all_known && recorded->entries.size() == line_no) recorded->complete = true;

  // The pool state keeps the last entry loaded, with its picks as scored
  // (scored once more here: scoring the same entry gives the same picks).
  if (last) {
    std::memcpy(last_picks, last->picks, sizeof last_picks);
    score_picks(last_picks, rslt_key);
    restore_entry(w, *last, last_picks);
  }
  if (out_fh && !out.empty())
    output_printf(out_fh, "%.*s", static_cast<int>(out.size()), out.data());
  if (cntr > kMaxEntries) fatal_file_stop(w, kMsgTooManyEntries, MB_ICONEXCLAMATION);
  return cntr;
}

int TMyWindow::compute_results(const char* file_list_name, const int16 rslt_key[][kSlots],
                               std::FILE* out_fh) {
  return score_list(*this, file_list_name, rslt_key, out_fh, nullptr);
}
