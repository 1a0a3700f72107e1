// Sealed entries: LOCK.TXT in the pool folder holds, for each time the
// entries were locked, each entry file's name, its contestant and the SHA-256
// of its contents, and each time they were unlocked again. The entries are
// locked while the last record is a lock; the check then says which entry
// files changed, were added or were removed since.
//
// The file, all in UTF-8 text with LF line ends:
//   QUORVANE LOCK 1
//   locked 2027-03-16T23:05:00Z
//   entry "ENTRY000.QVR" "Zoë Łukasiewicz" 9f86d081884c7d65...(64 digits)
//   ...
//   entries 12
//   unlocked 2027-03-17T08:00:00Z
// Times are UTC. A file name and a contestant are quoted; inside the quotes a
// quote is \", a backslash \\, and a control character or a byte that is no
// UTF-8 text \xHH, so that no name can end its field or its line. "entries N"
// closes each lock with its number of entries.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One entry file as sealed.
struct TSealedEntry {
  std::string file_name;   // the bare name, as the entry search finds it
  std::string contestant;  // "First Last" as read from the file ("" when it reads as no entry)
  std::string sha256;      // of the file's bytes, 64 lower-case hexadecimal digits
  bool operator==(const TSealedEntry&) const = default;
};

// A lock (with the entries it sealed) or an unlock.
struct TLockEvent {
  bool unlock = false;
  std::string time;  // UTC, "2027-03-16T23:05:00Z"
  std::vector<TSealedEntry> entries;
  bool operator==(const TLockEvent&) const = default;
};

struct TLockHistory {
  std::vector<TLockEvent> events;  // oldest first
  // The lock in force: the last event when it is a lock; else nullptr.
  const TLockEvent* current() const;
};

enum class TLockRead { Missing, Ok, Damaged };

struct TLockFile {
  TLockRead status = TLockRead::Missing;
  TLockHistory history;
  std::string error;  // for Damaged: "LOCK.TXT line 4: ..."
};

// The file's text for history, and the strict reading of it (never more
// than the limits below).
std::string format_lock_history(const TLockHistory& history);
TLockFile parse_lock_text(std::string_view text);
constexpr std::size_t kLockFileLimit = 16u << 20;
constexpr std::size_t kLockLineLimit = 1024;
constexpr std::size_t kLockEntriesLimit = 10000;

// LOCK.TXT of folder ("" for the current directory).
TLockFile read_lock_file(const std::string& folder);

// The entry files of folder as a lock would seal them now, in name order.
// A file that cannot be read whole gets an empty sha256 and is named in
// unreadable.
std::vector<TSealedEntry> seal_folder_entries(const std::string& folder,
                                              std::vector<std::string>* unreadable = nullptr);

// The folder as it is now against the lock in force.
struct TLockCheck {
  TLockRead status = TLockRead::Missing;
  std::string error;       // LOCK.TXT damaged
  bool locked = false;     // a lock is in force (status Ok)
  std::string time;        // of that lock
  std::size_t sealed = 0;  // entries it sealed
  // By file name, in name order.
  std::vector<std::string> changed, added, removed;
  // Entries whose file has another name now, its bytes as sealed (a scoring
  // run gives an oddly named file a regular name): the sealed name, then the
  // name now, in the sealed names' order. They are not among added or
  // removed, and leave the entries intact.
  std::vector<std::pair<std::string, std::string>> renamed;

  bool intact() const { return changed.empty() && added.empty() && removed.empty(); }
  // Whether name is among changed, or among added.
  bool is_changed(const std::string& name) const;
  bool is_added(const std::string& name) const;
};
TLockCheck check_entry_lock(const std::string& folder);
// The same against entries as seal_folder_entries gives them.
TLockCheck check_against(const TLockFile& file, const std::vector<TSealedEntry>& now);

// Locking and unlocking: the history with the new event, written whole in
// place of the old file (which a failed write leaves as it was).
enum class TLockChange { Ok, AlreadyLocked, NotLocked, Damaged, Unreadable, WriteFailed };
struct TLockResult {
  TLockChange status = TLockChange::Ok;
  TLockEvent event;      // the lock or unlock written; for AlreadyLocked, the lock in force
  std::string previous;  // for an unlock: the time of the lock it ends
  std::string message;   // what happened, for the user
};
TLockResult lock_entries(const std::string& folder, std::time_t now);
TLockResult unlock_entries(const std::string& folder, std::time_t now);

// text quoted and escaped as in the file; a file name as a list shows it:
// bare when it needs no escape, else quoted.
std::string lock_field_text(std::string_view text);
std::string lock_file_text(std::string_view name);
// "2027-03-16T23:05:00Z" as "2027-03-16 23:05:00 UTC".
std::string lock_time_text(const std::string& time);
// The list to hand round: a heading line with the time, then one line per
// entry: file name, contestant and digest in columns.
std::vector<std::string> lock_list_lines(const TLockEvent& lock);
// What the check found, in one sentence a list may show ("" when nothing is
// locked): "Entries as locked at ..." or "Since the lock at ...: changed ...;
// added ...; removed ...".
std::string lock_check_summary(const TLockCheck& check);
