// Scoring every entry named in a list file against a result key, one
// standings line per entry.
#include "scoring/entry_scoring.h"

#include <cstring>

#include "core/file_names.h"
#include "core/file_output.h"
#include "core/text_helpers.h"
#include "scoring/messages.h"
#include "scoring/run_cache.h"
#include "scoring/scoring_globals.h"
#include "scoring/work_files.h"
#include "ui/framework/directory.h"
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

TEntryScore score_picks(int16 picks[][kSlots], const int16 rslt_key[][kSlots]) {
  TEntryScore s;
  // Finalist and runner-up as picked, before any pick is taken away.
  s.final_pick = picks[5][0];
  s.runup_pick = picks[4][0] != s.final_pick ? picks[4][0] : picks[4][1];

  for (int i = 0, points = 1, qnty = kSlots; i < kRounds; ++i, points *= 2, qnty /= 2) {
    int rnd_sc = 0;
    for (int j = 0; j < qnty; ++j) {
      if (rslt_key[i][j] == -1) continue;  // not decided yet
      if (picks[i][j] == rslt_key[i][j]) {
        rnd_sc += points;
      } else {
        picks[i][j] = -1;
      }
    }
    s.round[i] = rnd_sc;
    s.total += rnd_sc;
  }

  // A team that is out disappears from the later rounds of the bracket.
  for (int i = 1; i < kRounds; ++i) {
    for (int j = 0; j < (kSlots >> i); ++j) {
      const int16 a = picks[i - 1][2 * j];
      const int16 b = picks[i - 1][2 * j + 1];
      if ((a == -1 && b == -1) || (picks[i][j] != a && picks[i][j] != b)) picks[i][j] = -1;
    }
  }

  for (int i = 0, points = 1; i < kRounds; ++i, points *= 2)
    for (int j = 0; j < (kSlots >> i); ++j)
      if (rslt_key[i][j] == -1 && picks[i][j] != -1) s.remaining += points;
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

int score_list(TMyWindow& w, const char* file_list_name, const int16 rslt_key[][kSlots],
               std::FILE* out_fh, std::string* written) {
  int cntr = 0;
  max_score = 0;
  TRunCache* cache = active_run_cache();
  TLineSource list(file_list_name, cache ? cache->file_text(file_list_name) : nullptr);
  if (!list.ok()) fatal_file_stop(w, kMsgValidListOpen, MB_ICONEXCLAMATION);

  std::string out;
  TCachedEntry loaded;                 // the entry just read from disk
  const TCachedEntry* last = nullptr;  // the last entry loaded in this pass
  int16 last_picks[kRounds][kSlots];   // its picks as scoring left them
  int16 picks[kRounds][kSlots];
  char line[kListLineLimit];
  while (list.next(line, sizeof line)) {
    strip_final_cr(line);
    const TCachedEntry* entry = cache ? cache->entry(line) : nullptr;
    if (entry) {
      w.Invalidate(true);  // the repaint the loader queues
    } else {
      char list_line[kListLineLimit];
      std::memcpy(list_line, line, sizeof list_line);
      // A failed load shows its message and is read again by the next pass.
      if (!w.OpenFile(line, 0, ALG_QUIET)) continue;
      if (cache) {
        entry = &cache->store_entry(list_line, w);
      } else {
        snapshot_entry(w, loaded);
        entry = &loaded;
      }
    }
    std::memcpy(picks, entry->picks, sizeof picks);
    const TEntryScore score = score_picks(picks, rslt_key);
    append_standings_line(out, entry->names, cntr, entry->file_field, score);
    ++cntr;
    if (score.total > max_score) max_score = static_cast<int16>(score.total);
    last = entry;
    std::memcpy(last_picks, picks, sizeof last_picks);
  }

  // The pool state keeps the last entry loaded, with its picks as scored.
  if (last) restore_entry(w, *last, last_picks);
  if (!out.empty()) output_printf(out_fh, "%.*s", static_cast<int>(out.size()), out.data());
  if (written) *written = std::move(out);
  if (cntr > kMaxEntries) fatal_file_stop(w, kMsgTooManyEntries, MB_ICONEXCLAMATION);
  return cntr;
}

int TMyWindow::compute_results(const char* file_list_name, const int16 rslt_key[][kSlots],
                               std::FILE* out_fh) {
  return score_list(*this, file_list_name, rslt_key, out_fh, nullptr);
}
