/*
 * Keeps the history of locks and unlocks of a pool folder in one strict text file and compares the
 * folder's entry files with the lock in force. lock_entries and unlock_entries read the history
 * through parse_lock_text, append one event and write the whole text back with write_history.
 * check_entry_lock reads it the same way, digests the folder with seal_folder_entries and lets
 * check_against sort out the differences, which lock_check_summary puts into words. No state is
 * kept between calls. The writer and the reader share the keywords and the quoting rules, so a
 * change to one side needs the same change on the other.
 */
#include "core/entry_lock.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "core/text_encoding.h"
#include "sys/file_input.h"
#include "sys/file_output.h"
#include "sys/sha256.h"

namespace {

constexpr char kFirstLine[] = "QUORVANE LOCK 1";
// The blank at the end belongs to each keyword, since lines are recognised by prefix and the rest
// is taken as the value. "entry " and "entries " differ at the fifth character, so neither matches
// the other's lines.
constexpr char kLocked[] = "locked ";
constexpr char kUnlocked[] = "unlocked ";
constexpr char kEntry[] = "entry ";
constexpr char kEntries[] = "entries ";
// An entry file is read whole up to this; a larger one is no entry.
constexpr std::size_t kEntryFileLimit = 1u << 20;

bool starts_with(std::string_view s, std::string_view prefix) {
  // substr shortens the count to what s has, so a line shorter than the prefix compares unequal
  // and nothing is read past its end.
  return s.substr(0, prefix.size()) == prefix;
}

// The bytes of the UTF-8 character at text[pos] when it is one that a field
// holds as it is (a printable one beyond ASCII, and none of the separators
// and direction marks an editor may show as a line break or a reordering);
// else 0.
std::size_t kept_utf8(std::string_view text, std::size_t pos) {
  std::size_t next = pos;
  char32_t cp = 0;
  // ASCII gives 0 here because both callers deal with the printable part of it before they ask.
  // The bound 0xA0 also shuts out the control characters U+0080 to U+009F, so U+0085 is written as
  // \xc2\x85.
  if (static_cast<unsigned char>(text[pos]) < 0x80 || !next_utf8(text, next, cp) || cp < 0xA0 ||
      (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069))
    return 0;
  return next - pos;
}

// text quoted, every byte that could end the field or the line escaped.
void append_quoted(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t pos = 0;
  while (pos < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++pos;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++pos;
    } else if (const std::size_t len = kept_utf8(text, pos)) {
      out.append(text.substr(pos, len));
      pos += len;
    } else {
      // Escapes a single byte and moves on by one, so the rest of a refused character is looked at
      // afresh. A line feed, 0x0A, gives the digits 0 and a, that is \x0a, and cannot break the
      // line.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      ++pos;
    }
  }
  out += '"';
}

// Upper-case digits are refused, so a digest has one spelling only and two digests can be compared
// as plain strings.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads a quoted field at line[pos] as append_quoted writes it, and the one
// space after it when more follows; false when it is none.
bool read_quoted(std::string_view line, std::size_t& pos, std::string& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  ++pos;
  out.clear();
  // On a false return from within this loop, pos and out are left part way, so the caller has to
  // give up the whole line.
  while (pos < line.size()) {
    const unsigned char c = static_cast<unsigned char>(line[pos]);
    if (c == '"') {
      // pos ends just behind the closing quote. The blank between two fields is checked and
      // stepped over by the caller.
      ++pos;
      return true;
    }
    if (c == '\\') {
      if (pos + 1 >= line.size()) return false;
      const char e = line[pos + 1];
      if (e == '"' || e == '\\') {
        out += e;
        pos += 2;
      } else if (e == 'x' && pos + 3 < line.size() && hex_digit(line[pos + 2]) >= 0 &&
                 hex_digit(line[pos + 3]) >= 0) {
        // The escape takes four characters, hence the test of pos + 3 against the line's length.
        // \xc5 gives 12 * 16 + 5 = 197, one byte of the field.
        out += static_cast<char>(hex_digit(line[pos + 2]) * 16 + hex_digit(line[pos + 3]));
        pos += 4;
      } else {
        return false;
      }
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++pos;
    } else if (const std::size_t len = kept_utf8(line, pos)) {
      out.append(line.substr(pos, len));
      pos += len;
    } else {
      // A byte that append_quoted would have escaped is not accepted raw.
      return false;
    }
  }
  // The line ended before a closing quote.
  return false;
}

bool is_digest(std::string_view s) {
  // SHA-256 has 32 bytes, written as two digits each.
  return s.size() == 64 &&
         std::all_of(s.begin(), s.end(), [](char c) { return hex_digit(c) >= 0; });
}

// "2027-03-16T23:05:00Z", each field in its range.
bool is_lock_time(std::string_view t) {
  if (t.size() != 20) return false;
  static const char kShape[] = "dddd-dd-ddTdd:dd:ddZ";
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Has to pass for the whole text before field is used, which subtracts '0' without looking at
    // the character.
    if (kShape[i] == 'd' ? (t[i] < '0' || t[i] > '9') : t[i] != kShape[i]) return false;
  }
  auto field = [&t](std::size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
  // The offsets are those of month, day, hour, minute and second: in "2027-03-16T23:05:00Z"
  // field(5) is 3 and field(11) is 23. The day may be up to 31 whatever the month, and second 60
  // leaves room for a leap second.
  return field(5) >= 1 && field(5) <= 12 && field(8) >= 1 && field(8) <= 31 && field(11) <= 23 &&
         field(14) <= 59 && field(17) <= 60;
}

std::string utc_time(std::time_t now) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  // Must give the shape is_lock_time asks for, or the file just written would be refused at the
  // next reading.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string lock_file_path(const std::string& folder) {
  return in_folder(folder, lock_file_name);
}

std::string line_error(std::size_t line, const std::string& what) {
  char text[kMessageSize];
  std::snprintf(text, sizeof text, kMsgLockLine, line, what.c_str());
  return text;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + lock_file_text(n);
  return out;
}

// Leaves event and previous empty; a caller that has something to report there fills it in
// afterwards.
TLockResult failed(TLockChange status, std::string message) {
  TLockResult r;
  r.status = status;
  r.message = std::move(message);
  return r;
}

// Writes the history, unless it grew past what the reader takes; the
// failure's message, or "" when it was written.
std::string write_history(const std::string& folder, const TLockHistory& history) {
  // The text is built and measured before the file is touched, so a history that is too large
  // leaves the old file in place. Only the last event's entries are counted, because the earlier
  // events came through parse_lock_text, which holds each lock to the same limit.
  const std::string text = format_lock_history(history);
  if (text.size() > kLockFileLimit ||
      (!history.events.empty() && history.events.back().entries.size() > kLockEntriesLimit))
    return kMsgLockFull;
  if (replace_file(lock_file_path(folder).c_str(),
                   [&text](TOutputFile& out) { return out.write(text); }) != TReplaceResult::Ok)
    return kMsgLockWriteFailed;
  return "";
}

}  // namespace

std::string lock_field_text(std::string_view text) {
  std::string out;
  append_quoted(out, text);
  return out;
}

std::string lock_file_text(std::string_view name) {
  // Quoting alone adds two characters: ENTRY000.QVR has 12 and becomes 14, so it is shown bare.
  // Any escape makes the text longer than that.
  std::string quoted = lock_field_text(name);
  // Bare when nothing in it needed an escape and it holds no blank.
  if (quoted.size() == name.size() + 2 && name.find(' ') == std::string_view::npos && !name.empty())
    return std::string(name);
  return quoted;
}

// The pointer leads into events, so adding an event may leave it dangling. Copy out what is needed
// first.
const TLockEvent* TLockHistory::current() const {
  return !events.empty() && !events.back().unlock ? &events.back() : nullptr;
}

std::string format_lock_history(const TLockHistory& history) {
  std::string out = std::string(kFirstLine) + "\n";
  for (const TLockEvent& e : history.events) {
    if (e.unlock) {
      // An unlock is a single line, without entries and without a closing count.
      out += kUnlocked + e.time + "\n";
      continue;
    }
    out += kLocked + e.time + "\n";
    for (const TSealedEntry& s : e.entries) {
      out += kEntry;
      append_quoted(out, s.file_name);
      out += ' ';
      append_quoted(out, s.contestant);
      out += ' ' + s.sha256 + "\n";
    }
    // Written for an empty lock too, as "entries 0", because the reader takes a lock as complete
    // only after this line.
    out += kEntries + std::to_string(e.entries.size()) + "\n";
  }
  return out;
}

TLockFile parse_lock_text(std::string_view text) {
  TLockFile file;
  // Set before anything is checked, so each early return reports damage; Ok is set only after the
  // last line has passed.
  file.status = TLockRead::Damaged;
  if (text.empty()) {
    file.error = kMsgLockEmptyFile;
    return file;
  }
  if (text.size() > kLockFileLimit) {
    file.error = kMsgLockTooLarge;
    return file;
  }
  TLockHistory& h = file.history;
  bool open = false;  // within a lock, before its "entries" line
  std::set<std::string> names;
  std::size_t pos = 0;
  std::size_t number = 1;
  for (; pos < text.size(); ++number) {
    const std::size_t end = text.find('\n', pos);
    // Each line needs its line feed, the last one included, so a file cut off within a line is
    // noticed.
    if (end == std::string_view::npos) {
      file.error = line_error(number, kMsgLockNoLineEnd);
      return file;
    }
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Returns a copy of file, whose status is still Damaged. history then holds the events read
    // before the bad line and is not to be used as a complete one.
    auto fail = [&](const std::string& what) {
      file.error = line_error(number, what);
      return file;
    };
    if (line.size() > kLockLineLimit) return fail(kMsgLockLongLine);
    // The first line must match exactly. A file with nothing after it is a valid history without
    // events, so nothing is locked.
    if (number == 1) {
      if (line != kFirstLine) return fail(kMsgLockFirstLine);
      continue;
    }
    if (starts_with(line, kEntry)) {
      if (!open) return fail(kMsgLockEntryOutside);
      TSealedEntry s;
      std::size_t at = std::char_traits<char>::length(kEntry);
      // at walks along the line, and the order of the tests keeps each access within it. For entry
      // "A" "B" and a digest it starts at 6, is 9 after the first field, 10 after the blank, then
      // 13 and 14. The digest test takes all that remains, so text after the digest makes the line
      // bad.
      if (!read_quoted(line, at, s.file_name) || at >= line.size() || line[at++] != ' ' ||
          !read_quoted(line, at, s.contestant) || at >= line.size() || line[at++] != ' ' ||
          !is_digest(line.substr(at)) || s.file_name.empty())
        return fail(kMsgLockBadEntry);
      s.sha256 = std::string(line.substr(at));
      // Names are compared unescaped, so two spellings of one name count as the same file. The set
      // covers one lock only and is emptied at each new event, as a later lock normally names the
      // same files again.
      if (!names.insert(s.file_name).second) return fail(kMsgLockSameFile);
      if (h.events.back().entries.size() >= kLockEntriesLimit) return fail(kMsgLockTooMany);
      h.events.back().entries.push_back(std::move(s));
      continue;
    }
    if (starts_with(line, kEntries)) {
      const std::string_view count = line.substr(std::char_traits<char>::length(kEntries));
      if (!open) return fail(kMsgLockEntryOutside);
      // Compared as text, so "012" or a blank after the number is refused just as a wrong count
      // is. This is how a lost or added entry line shows up.
      if (count != std::to_string(h.events.back().entries.size())) {
        char what[kMessageSize];
        std::snprintf(what, sizeof what, kMsgLockCount, h.events.back().entries.size(),
                      lock_field_text(count).c_str());
        return fail(what);
      }
      open = false;
      continue;
    }
    const bool unlock = starts_with(line, kUnlocked);
    if (!unlock && !starts_with(line, kLocked)) return fail(kMsgLockUnknownLine);
    // A lock must be closed by its count before the next event begins.
    if (open) return fail(kMsgLockNotClosed);
    const std::string_view time =
        line.substr(std::char_traits<char>::length(unlock ? kUnlocked : kLocked));
    if (!is_lock_time(time)) return fail(kMsgLockBadTime);
    // h.current() is the event before this line, so an unlock needs a lock directly ahead of it,
    // and two unlocks in a row are refused.
    if (unlock && !h.current()) return fail(kMsgLockUnlockOutside);
    h.events.push_back({unlock, std::string(time), {}});
    names.clear();
    open = !unlock;
  }
  if (open) {
    file.error = line_error(number, kMsgLockNotClosed);  // the line its end should be
    return file;
  }
  file.status = TLockRead::Ok;
  return file;
}

TLockFile read_lock_file(const std::string& folder) {
  std::string text;
  // Asks for one byte beyond the limit; what is read whole still has to pass the size test in
  // parse_lock_text.
  const TReadResult read = read_file(lock_file_path(folder).c_str(), text, kLockFileLimit + 1);
  TLockFile file;
  if (read.status == TReadStatus::NotOpened) return file;  // Missing
  if (read.status != TReadStatus::Whole) {
    file.status = TLockRead::Damaged;
    file.error = read.status == TReadStatus::TooLong ? kMsgLockTooLarge : kMsgLockUnreadable;
    return file;
  }
  return parse_lock_text(text);
}

std::vector<TSealedEntry> seal_folder_entries(const std::string& folder,
                                              std::vector<std::string>* unreadable) {
  std::vector<TSealedEntry> out;
  for (const TFolderEntry& f : read_folder_entries(folder)) {
    // The digest and the names come from one reading of the file.
    TSealedEntry s;
    s.file_name = f.file_name;
    std::string bytes;
    const TReadResult read =
        read_file(in_folder(folder, f.file_name.c_str()).c_str(), bytes, kEntryFileLimit);
    if (read.status == TReadStatus::Whole) {
      TEntry entry{};
      // A file that does not parse as an entry is sealed all the same, with its digest and an
      // empty contestant, so a later change to it is still found.
      if (parse_entry(bytes, entry) == TEntryReadError::None)
        s.contestant = contestant_names(entry);
      s.sha256 = sha256_hex(bytes);
    }
    if (s.sha256.empty() && unreadable) unreadable->push_back(f.file_name);
    // An unreadable file stays in the list with an empty digest. check_against then reports it as
    // changed and not as removed.
    out.push_back(std::move(s));
  }
  return out;
}

bool TLockCheck::is_changed(const std::string& name) const {
  // The binary search needs changed in name order, which check_against ensures by filling it from
  // sorted lists.
  return std::binary_search(changed.begin(), changed.end(), name);
}

bool TLockCheck::is_added(const std::string& name) const {
  // added stays sorted after pair_renamed, which only erases from it.
  return std::binary_search(added.begin(), added.end(), name);
}

namespace {

// Moves each removed entry whose bytes and contestant a file added has, the
// first such in name order, from removed and added into renamed.
void pair_renamed(const TLockEvent& lock, const std::vector<TSealedEntry>& now, TLockCheck& check) {
  if (check.removed.empty() || check.added.empty()) return;
  const auto find = [](const std::vector<TSealedEntry>& in, const std::string& name) {
    return std::find_if(in.begin(), in.end(),
                        [&](const TSealedEntry& e) { return e.file_name == name; });
  };
  std::vector<std::string> removed;
  for (const std::string& gone : check.removed) {
    // find is not checked against the end: names in removed come from lock.entries, and those in
    // added come from now. Passing other lists than the check was made from would break this.
    const TSealedEntry& sealed = *find(lock.entries, gone);
    const auto same = std::find_if(check.added.begin(), check.added.end(), [&](const auto& name) {
      const TSealedEntry& e = *find(now, name);
      // An empty digest stands for a file that could not be read, so it matches nothing.
      return !e.sha256.empty() && e.sha256 == sealed.sha256 && e.contestant == sealed.contestant;
    });
    if (same == check.added.end()) {
      removed.push_back(gone);
      continue;
    }
    check.renamed.emplace_back(gone, *same);
    // Taken out of added so that it cannot pair twice: if A and B had the same bytes and
    // contestant and only C is new, A becomes C and B stays removed. The name is copied into
    // renamed first, since erase ends the use of same.
    check.added.erase(same);
  }
  // Replaced only now, because the loop above runs over check.removed.
  check.removed = std::move(removed);
}

}  // namespace

TLockCheck check_against(const TLockFile& file, const std::vector<TSealedEntry>& now) {
  TLockCheck check;
  check.status = file.status;
  check.error = file.error;
  // Without a lock in force the result carries just the status and the error, and locked stays
  // false. Empty lists then do not mean that the entries were compared.
  const TLockEvent* lock = file.status == TLockRead::Ok ? file.history.current() : nullptr;
  if (!lock) return check;
  check.locked = true;
  check.time = lock->time;
  check.sealed = lock->entries.size();
  // Pointers are sorted, so neither the history nor now is copied or reordered. Both must stay
  // unchanged until the merge is done.
  std::vector<const TSealedEntry*> sealed, current;
  for (const TSealedEntry& s : lock->entries) sealed.push_back(&s);
  for (const TSealedEntry& s : now) current.push_back(&s);
  const auto by_name = [](const TSealedEntry* a, const TSealedEntry* b) {
    return a->file_name < b->file_name;
  };
  std::sort(sealed.begin(), sealed.end(), by_name);
  std::sort(current.begin(), current.end(), by_name);
  std::size_t i = 0, j = 0;
  // Walks both sorted lists side by side, taking the smaller name each time. With A and C sealed
  // and B and C present, A is removed, B is added and the two C are compared. The size tests come
  // first so that no index runs past its list.
  while (i < sealed.size() || j < current.size()) {
    if (j == current.size() ||
        (i < sealed.size() && sealed[i]->file_name < current[j]->file_name)) {
      check.removed.push_back(sealed[i++]->file_name);
    } else if (i == sealed.size() || current[j]->file_name < sealed[i]->file_name) {
      check.added.push_back(current[j++]->file_name);
    } else {
      // An entry that cannot be read now is not as sealed.
      if (current[j]->sha256.empty() || current[j]->sha256 != sealed[i]->sha256)
        check.changed.push_back(current[j]->file_name);
      ++i;
      ++j;
    }
  }
  // Needs the finished lists, as a new name may sort before or after the old one.
  pair_renamed(*lock, now, check);
  return check;
}

TLockCheck check_entry_lock(const std::string& folder) {
  const TLockFile file = read_lock_file(folder);
  // Does not read and digest the entry files when there is no lock to compare them with.
  if (file.status != TLockRead::Ok || !file.history.current()) return check_against(file, {});
  return check_against(file, seal_folder_entries(folder));
}

TLockResult lock_entries(const std::string& folder, std::time_t now) {
  TLockFile file = read_lock_file(folder);
  // A damaged file is refused and not replaced, since writing would lose the events it still
  // holds. A missing one goes on with an empty history, and its first lock creates the file.
  if (file.status == TLockRead::Damaged) {
    char text[kMessageSize];
    std::snprintf(text, sizeof text, kMsgLockDamagedFile, file.error.c_str());
    return failed(TLockChange::Damaged, text);
  }
  if (const TLockEvent* lock = file.history.current()) {
    char text[kMessageSize];
    std::snprintf(text, sizeof text, kMsgLockAlready, lock_time_text(lock->time).c_str());
    TLockResult r = failed(TLockChange::AlreadyLocked, text);
    r.event = *lock;
    return r;
  }
  std::vector<std::string> unreadable;
  TLockEvent lock{false, utc_time(now), seal_folder_entries(folder, &unreadable)};
  // One unreadable entry stops the lock before anything is written, so no entry is sealed without
  // a digest.
  if (!unreadable.empty())
    return failed(TLockChange::Unreadable, kMsgLockEntryUnreadable + joined(unreadable));
  // Adds a copy, because lock is still needed for the message and the result.
  file.history.events.push_back(lock);
  if (std::string error = write_history(folder, file.history); !error.empty())
    return failed(TLockChange::WriteFailed, std::move(error));
  TLockResult r;
  char text[kMessageSize];
  std::snprintf(text, sizeof text, kMsgLockDone, lock.entries.size(),
                lock_time_text(lock.time).c_str());
  r.message = text;
  // Moved only after the message has taken the count and the time from it.
  r.event = std::move(lock);
  return r;
}

TLockResult unlock_entries(const std::string& folder, std::time_t now) {
  TLockFile file = read_lock_file(folder);
  if (file.status == TLockRead::Damaged) {
    char text[kMessageSize];
    std::snprintf(text, sizeof text, kMsgLockDamagedFile, file.error.c_str());
    return failed(TLockChange::Damaged, text);
  }
  const TLockEvent* lock = file.history.current();
  // Also the answer when there is no lock file at all, as its history is empty.
  if (!lock) return failed(TLockChange::NotLocked, kMsgLockNotLocked);
  TLockResult r;
  // Copied before the push_back below, which may move the events that lock points into.
  r.previous = lock->time;
  r.event = {true, utc_time(now), {}};
  file.history.events.push_back(r.event);
  if (std::string error = write_history(folder, file.history); !error.empty())
    return failed(TLockChange::WriteFailed, std::move(error));
  char text[kMessageSize];
  std::snprintf(text, sizeof text, kMsgUnlockDone, lock_time_text(r.previous).c_str(),
                lock_time_text(r.event.time).c_str());
  r.message = text;
  return r;
}

std::string lock_time_text(const std::string& time) {
  // Text of another shape is handed back unchanged, so the fixed offsets below are used only on a
  // checked time.
  if (!is_lock_time(time)) return time;
  return time.substr(0, 10) + " " + time.substr(11, 8) + " UTC";
}

std::vector<std::string> lock_list_lines(const TLockEvent& lock) {
  std::vector<std::string> lines;
  char heading[kMessageSize];
  std::snprintf(heading, sizeof heading, kLockListHeading, lock_time_text(lock.time).c_str(),
                lock.entries.size());
  lines.push_back(heading);
  lines.emplace_back();
  for (const TSealedEntry& s : lock.entries) {
    // The digest before the contestant, so that the columns stay in line
    // whatever letters a name holds.
    std::string line = lock_file_text(s.file_name);
    // Pads to 16 columns but keeps at least one blank: a name of 12 gets four, a name of 20 gets
    // one and pushes its own line to the right.
    line.resize(std::max<std::size_t>(line.size() + 1, 16), ' ');
    line += s.sha256 + "  ";
    append_quoted(line, s.contestant);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string lock_check_summary(const TLockCheck& check) {
  // Also empty when the lock file is damaged; that case has to be taken from status and error.
  if (!check.locked) return "";
  const std::string time = lock_time_text(check.time);
  std::string renamed;
  for (const auto& [from, to] : check.renamed)
    renamed += (renamed.empty() ? kLockSummaryRenamed : ", ") + lock_file_text(from) +
               kLockSummaryRenamedTo + lock_file_text(to);
  // Renamed entries do not count against intact, so this branch still has to mention them.
  if (check.intact()) {
    char text[kMessageSize];
    std::snprintf(text, sizeof text, kLockSummaryIntact, time.c_str());
    if (renamed.empty()) return text;
    std::string out = text;
    // Overwrites the last character of the sentence so that the list of renamed files can follow;
    // kLockSummaryIntact therefore has to end in a closing mark.
    out.back() = ';';
    return out + " " + renamed + ".";
  }
  std::string parts;
  for (const auto& [word, names] :
       {std::pair{kLockSummaryChanged, &check.changed}, std::pair{kLockSummaryAdded, &check.added},
        std::pair{kLockSummaryRemoved, &check.removed}}) {
    if (names->empty()) continue;
    parts += (parts.empty() ? "" : "; ") + std::string(word) + joined(*names);
  }
  // Something changed, was added or was removed here, so parts is not empty and the separator can
  // go in front without a test.
  if (!renamed.empty()) parts += "; " + renamed;
  return kLockSummarySince + time + ": " + parts + ".";
}
