/*
 * Compares result keys game by game, puts the differences into words, and keeps replaced keys as
 * numbered copies in a history folder. A copy's number and time are stored in its file name alone,
 * which copy_name builds and parse_copy_name takes apart, so the two must change together.
 * list_key_history sorts by that number, and keep_current_key relies on the last element being the
 * newest. restore_key goes through keep_current_key before it writes.
 */
#include "core/key_history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/entry_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "sys/file_input.h"
#include "sys/file_output.h"

namespace {

namespace fs = std::filesystem;

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string history_dir(const std::string& pool_dir) {
  return join(pool_dir, kKeyHistoryFolder);
}

// "KEY0007-20270321-184502.QVR": the number (at least 4 digits) and the time.
bool parse_copy_name(const std::string& name, int& number, std::string& time) {
  // The shortest valid name has 27 characters, which also makes the fixed offsets below valid for
  // a four-digit number.
  if (name.size() < 3 + 4 + 1 + 8 + 1 + 6 + 4 || name.compare(0, 3, "KEY") != 0) return false;
  std::size_t pos = 3;
  long n = 0;
  while (pos < name.size() && name[pos] >= '0' && name[pos] <= '9') {
    // Checked before each further digit, so n stays at or below 999999999 and fits an int.
    if (n > 99999999) return false;
    n = n * 10 + (name[pos++] - '0');
  }
  // pos stands on the first dash; 7 is "KEY" plus four digits. From there the second dash is 9
  // further on and ".QVR" 16, and the exact size rules out anything after it.
  if (pos < 7 || name.size() != pos + 1 + 8 + 1 + 6 + 4 || name[pos] != '-' ||
      name[pos + 9] != '-' || name.compare(pos + 16, 4, ".QVR") != 0)
    return false;
  // Offset 9 is missing because it is the dash between date and time.
  for (std::size_t i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15})
    if (name[pos + i] < '0' || name[pos + i] > '9') return false;
  const std::string d = name.substr(pos + 1, 8);
  const std::string t = name.substr(pos + 10, 6);
  time = d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " + t.substr(0, 2) + ":" +
         t.substr(2, 2) + ":" + t.substr(4, 2);
  number = static_cast<int>(n);
  return true;
}

std::string copy_name(int number, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  char name[64];
  // %04d pads but does not cut: 7 becomes "0007", while 12345 keeps its five digits, which
  // parse_copy_name accepts.
  std::snprintf(name, sizeof name, "KEY%04d-%s.QVR", number, stamp);
  return name;
}

// "1 game", "3 games".
std::string plain_games(int n) {
  return std::to_string(n) + (n == 1 ? " game" : " games");
}

// "1 decided game", "24 decided games".
std::string games(int n) {
  return std::to_string(n) + (n == 1 ? " decided game" : " decided games");
}

bool write_whole(const std::string& path, const std::string& text, TPlaceMode mode,
                 TReplaceResult* result = nullptr) {
  const TReplaceResult r = replace_file(
      path.c_str(), [&](TOutputFile& out) { return out.write(text); }, mode);
  // Lets a caller tell a name already taken from other failures, which the bool cannot show.
  if (result) *result = r;
  return r == TReplaceResult::Ok;
}

}  // namespace

std::vector<TGameChange> key_differences(const int16 before[][kSlots],
                                         const int16 after[][kSlots]) {
  std::vector<TGameChange> out;
  for (int r = 0; r < kRounds; ++r)
    for (int s = 0; s < games_in_round(r); ++s) {
      // Every negative value becomes -1, so two undecided games are equal whatever negative
      // numbers they hold.
      const int16 b = before[r][s] >= 0 ? before[r][s] : int16{-1};
      const int16 a = after[r][s] >= 0 ? after[r][s] : int16{-1};
      if (a != b) out.push_back({r, s, b, a});
    }
  return out;
}

TKeyChange compare_keys(const int16 before[][kSlots], const int16 after[][kSlots]) {
  TKeyChange c;
  c.before = decided_games(before);
  c.after = decided_games(after);
  for (const TGameChange& g : key_differences(before, after)) {
    // The two sides differ after that folding, so at most one of them is negative and each change
    // falls under one heading.
    if (g.before < 0)
      ++c.added;
    else if (g.after < 0)
      ++c.lost;
    else
      ++c.changed;
  }
  // Added games were not decided before, so they are not subtracted: 12 decided before, 2 changed
  // and 1 lost leave 9 the same.
  c.same = c.before - c.changed - c.lost;
  return c;
}

std::string key_change_sentence(const TKeyChange& c, bool had_key) {
  char text[256];
  if (!had_key) {
    std::snprintf(text, sizeof text, kMsgKeyNoneYet,
                  c.after == 0 ? "no game" : plain_games(c.after).c_str());
    return text;
  }
  if (c.none()) {
    std::snprintf(text, sizeof text, kMsgKeySame, games(c.before).c_str());
    return text;
  }
  std::snprintf(text, sizeof text, kMsgKeyReplaces, games(c.before).c_str(), c.after);
  std::string out = text;
  std::vector<std::string> parts;
  if (c.changed)
    parts.push_back(std::to_string(c.changed) + (c.changed == 1 ? " gets" : " get") +
                    " another winner");
  if (c.lost)
    parts.push_back(std::to_string(c.lost) + (c.lost == 1 ? " is" : " are") + " no longer decided");
  if (c.added)
    parts.push_back(std::to_string(c.added) + (c.added == 1 ? " is" : " are") + " newly decided");
  // Three parts join as ": a, b and c", two as ": a and b". The first part is tested first, so a
  // lone part gets the colon and not " and ".
  for (std::size_t i = 0; i < parts.size(); ++i)
    out += (i == 0 ? ": " : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return out + ".";
}

std::string key_change_summary(const TKeyChange& c) {
  if (c.none()) return "no change";
  std::string out;
  const auto add = [&](int n, const char* what) {
    // Kinds with a count of zero are left out, so no comma stands without a neighbour.
    if (!n) return;
    if (!out.empty()) out += ", ";
    out += std::to_string(n) + " " + what;
  };
  add(c.added, "newly decided");
  add(c.changed, c.changed == 1 ? "other winner" : "other winners");
  add(c.lost, "no longer decided");
  return out;
}

std::vector<TKeyCopy> list_key_history(const std::string& pool_dir) {
  std::vector<TKeyCopy> out;
  std::error_code ec;
  // With an error code given, a missing history folder throws nothing: ec is set, the loop does
  // not run and the list is empty.
  fs::directory_iterator it(history_dir(pool_dir), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    TKeyCopy copy;
    if (!parse_copy_name(it->path().filename().string(), copy.number, copy.time)) continue;
    copy.path = it->path().string();
    TEntry entry;
    // A copy that cannot be read is still listed, so its number is counted when the next one is
    // chosen.
    copy.readable = read_entry_file(copy.path.c_str(), entry) == TEntryReadError::None;
    std::memcpy(copy.picks, entry.picks, sizeof copy.picks);
    out.push_back(std::move(copy));
  }
  std::sort(out.begin(), out.end(), [](const TKeyCopy& a, const TKeyCopy& b) {
    // Compared as numbers, since by name "KEY10000" would come before "KEY9999". The path settles
    // equal numbers and keeps the order fixed.
    return a.number != b.number ? a.number < b.number : a.path < b.path;
  });
  return out;
}

TKeepResult keep_current_key(const std::string& pool_dir, std::time_t now,
                             const int16 (*next)[kSlots]) {
  const std::string key = join(pool_dir, qv_key_file);
  std::string bytes;
  if (!read_file(key.c_str(), bytes, kEntryReadLimit)) return TKeepResult::NothingToKeep;
  TEntry in_place;
  // A key that does not parse cannot be compared by its picks, so it goes on to be kept byte for
  // byte.
  if (next && parse_entry(bytes, in_place) == TEntryReadError::None &&
      key_differences(in_place.picks, next).empty())
    return TKeepResult::NothingToKeep;
  const std::vector<TKeyCopy> copies = list_key_history(pool_dir);
  if (!copies.empty()) {
    std::string newest;
    if (read_file(copies.back().path.c_str(), newest, kEntryReadLimit) && newest == bytes)
      return TKeepResult::NothingToKeep;
  }
  const std::string dir = history_dir(pool_dir);
  std::error_code ec;
  fs::create_directory(dir, ec);
  // The folder itself is tested rather than ec, so one that was there already passes and a plain
  // file of that name fails.
  if (!fs::is_directory(dir, ec)) return TKeepResult::Failed;
  // Another window may take a number at the same instant: the next is tried.
  for (int number = copies.empty() ? 1 : copies.back().number + 1, tries = 0; tries < 100;
       ++number, ++tries) {
    TReplaceResult result;
    if (write_whole(join(dir, copy_name(number, now)), bytes, TPlaceMode::New, &result))
      return TKeepResult::Kept;
    // Another number helps just when the name was taken; any other failure ends the attempt, and
    // the caller must leave the key alone.
    if (result != TReplaceResult::Taken) return TKeepResult::Failed;
  }
  return TKeepResult::Failed;
}

TRestoreResult restore_key(const std::string& pool_dir, const TKeyCopy& copy, std::time_t now) {
  std::string bytes;
  TEntry entry;
  // The copy is read and parsed before anything is written, so a bad copy changes neither the key
  // nor the history.
  if (!read_file(copy.path.c_str(), bytes, kEntryReadLimit) ||
      parse_entry(bytes, entry) != TEntryReadError::None)
    return TRestoreResult::Unreadable;
  // NothingToKeep is no obstacle here; the restore goes on.
  if (keep_current_key(pool_dir, now, entry.picks) == TKeepResult::Failed)
    return TRestoreResult::KeepFailed;
  // The copy's own bytes are written, not newly formatted text, so its header and line ends come
  // back as they were.
  return write_whole(join(pool_dir, qv_key_file), bytes, TPlaceMode::Replace)
             ? TRestoreResult::Ok
             : TRestoreResult::WriteFailed;
}

std::string key_file_text(const int16 picks[][kSlots]) {
  TEntry key;
  // The marker in first_name is what is_key_name looks for; snprintf keeps it within the field and
  // terminated.
  std::snprintf(key.first_name, sizeof key.first_name, "%s", result_name_token);
  std::memcpy(key.picks, picks, sizeof key.picks);
  return format_entry(qv_key_file, key);
}

bool write_empty_key(const std::string& pool_dir) {
  int16 none[kRounds][kSlots];
  clear_picks(none);
  // TPlaceMode::New makes the call return false where a key already exists, instead of emptying
  // it.
  return write_whole(join(pool_dir, qv_key_file), key_file_text(none), TPlaceMode::New);
}
