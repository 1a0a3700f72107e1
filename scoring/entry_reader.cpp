#include "scoring/entry_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "core/file_names.h"
#include "core/text_helpers.h"
#include "scoring/work_files.h"

namespace {

constexpr int kEntryLines = 72;
// Lines the loader reads whole, line end included, however it ends.
constexpr std::size_t kPlainLineLength = kEntryLineLimit - 3;
constexpr std::size_t kMaxPlainFile = 8192;

// The 72 lines of an entry file as the loader's line reader delivers them,
// each with its line feed when it had one.
struct TPlainEntry {
  char lines[kEntryLines][kEntryLineLimit];
};

// Reads the file in one piece and splits it into its first 72 lines. False
// whenever the loader's reader could see the file differently: not a regular
// file, too big, too short, a line too long for one read, a carriage return
// other than before a line feed, or a NUL byte.
bool read_plain_entry(const char* name, TPlainEntry& entry) {
  const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  char buf[kMaxPlainFile];
  const ssize_t got = read(fd, buf, sizeof buf);
  close(fd);
  if (got <= 0 || static_cast<std::size_t>(got) >= sizeof buf) return false;
  const char* p = buf;
  const char* const end = buf + got;
  for (int i = 0; i < kEntryLines; ++i) {
    if (p >= end) return false;
    char* line = entry.lines[i];
    std::size_t len = 0;
    int returns = 0;
    // One scan per line: its characters, and anything the loader's reader
    // would take differently.
    while (p < end && *p != '\n') {
      const char c = *p++;
      if (c == '\0' || len > kPlainLineLength) return false;
      returns += c == '\r';
      line[len++] = c;
    }
    const bool had_lf = p < end;
    if (had_lf) ++p;
    if (had_lf && len > 0 && line[len - 1] == '\r') {
      --len;
      --returns;
    }
    if (len > kPlainLineLength || returns != 0) return false;
    if (had_lf) line[len++] = '\n';
    line[len] = '\0';
  }
  return true;
}

// The block headers the loader compares each block's first line with.
constexpr const char* kBlockHeaders[kRounds] = {"PICKS-32", "PICKS-16", "PICKS-8",
                                                "PICKS-4",  "PICKS-2",  "PICKS-1"};

// parse_pick for a line of at most four digits, a minus sign before them
// allowed, and nothing after them but the line feed; other lines go to
// parse_pick itself.
int16 read_pick(const char* line) {
  const char* p = line;
  const bool minus = *p == '-';
  if (minus) ++p;
  int v = 0;
  int digits = 0;
  while (*p >= '0' && *p <= '9' && digits < 5) {
    v = v * 10 + (*p++ - '0');
    ++digits;
  }
  if (digits == 0 || digits > 4 || (*p != '\n' && *p != '\0') || (*p == '\n' && p[1] != '\0'))
    return parse_pick(line);
  return static_cast<int16>(minus ? -v : v);
}

}  // namespace

int load_entry_quietly(TMyWindow& w, char* file_name) {
  static thread_local TPlainEntry entry;
  if (!read_plain_entry(file_name, entry)) return w.OpenFile(file_name, 0, ALG_QUIET);

  char new_last[kNameSize];
  char new_first[kNameSize];
  int16 picks[kRounds][kSlots];
  entry.lines[1][20] = '\0';
  copy_text(new_last, sizeof new_last, entry.lines[1]);
  entry.lines[2][20] = '\0';
  copy_text(new_first, sizeof new_first, entry.lines[2]);
  int line = 3;
  for (int r = 0, n = 32; r < kRounds; ++r, n /= 2) {
    // A format error is the loader's to report.
    const char* expected = kBlockHeaders[r];
    if (std::strncmp(entry.lines[line++], expected, std::strlen(expected)) != 0)
      return w.OpenFile(file_name, 0, ALG_QUIET);
    for (int s = 0; s < n; ++s) picks[r][s] = read_pick(entry.lines[line++]);
  }

  clean_name_stng(new_last);
  copy_text(w.last_name, sizeof w.last_name, new_last);
  clean_name_stng(new_first);
  copy_text(w.first_name, sizeof w.first_name, new_first);
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < (kSlots >> r); ++s) w.team_picks[r][s] = picks[r][s];
  w.QC_team_picks();
  w.Invalidate(true);
  w.not_saved_data = 0;
  w.file_was_loaded = 1;
  remove_path_info(file_name);
  copy_text(w.last_file_name, sizeof w.last_file_name, file_name);
  return 1;
}
