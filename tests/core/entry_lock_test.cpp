// LOCK.TXT: the history written and read back as it was, whatever the names
// hold; damaged files refused with the line at fault; and the check of a
// folder against the lock in force.
#include "core/entry_lock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brackets.h"
#include "support/test_folder.h"

namespace {

// Has the form the reader accepts for a digest: 64 lower-case hex digits. No file needs to match
// it, since these tests only format and parse.
const std::string kDigest(64, 'a');

// Three events, lock, unlock and lock again, where the first field tells an unlock (true) from a
// lock. In the first name the letter b is written \x62, because a plain b after \x89 would be read
// as one more hex digit.
TLockHistory odd_names_history() {
  TLockHistory h;
  h.events.push_back(
      {false,
       "2027-03-16T23:05:00Z",
       {{"ENTRY000.QVR", "Zo\xC3\xAB \xC5\x81ukasiewicz-\xC3\x89\x62\xC3\xA8ne", kDigest},
        // A name that tries to end its field and its line and start a new one.
        {"ENTRY001.QVR", "Ann\" \"x\" " + kDigest + "\nentry \"ENTRY009.QVR\"",
         std::string(64, '0')},
        {"ENTRY 02.QVR", "back\\slash \x01\x7F\xFF\xC3 tab\t", kDigest},
        {"entry003.qvr", "", kDigest},
        // A line separator and a right-to-left override.
        {"ENTRY004.QVR",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xAE"
         "c",
         kDigest}}});
  h.events.push_back({true, "2027-03-17T08:00:00Z", {}});
  h.events.push_back({false, "2027-03-18T09:30:59Z", {{"ENTRY000.QVR", "Solo", kDigest}}});
  return h;
}

// Compares both ways: the events parsed from the text equal the ones written, and formatting the
// parsed history gives the same text again.
TEST(EntryLock, HistoryRoundTripsWithOddNamesOnePerLine) {
  const TLockHistory h = odd_names_history();
  const std::string text = format_lock_history(h);
  const TLockFile read = parse_lock_text(text);
  ASSERT_EQ(read.status, TLockRead::Ok) << read.error << "\n" << text;
  EXPECT_EQ(read.history.events, h.events);
  ASSERT_NE(read.history.current(), nullptr);
  // The lock in force is the last event, not the first lock of the history, which an unlock has
  // ended.
  EXPECT_EQ(read.history.current()->time, "2027-03-18T09:30:59Z");
  // 1 header, 2 locks of 5 and 1 entries with their opening and closing
  // lines, 1 unlock: no name made a line of its own.
  EXPECT_EQ(lines_of(text).size(), 1u + (2 + 5) + 1 + (2 + 1));
  EXPECT_EQ(format_lock_history(read.history), text);
  // Accented letters stay as they are; the rest is escaped.
  EXPECT_NE(text.find("\"Zo\xC3\xAB \xC5\x81ukasiewicz"), std::string::npos);
  // The backslash is doubled, and each control or stray byte becomes \x and two lower-case hex
  // digits. \xC3 is escaped here because a space follows it, so it begins no whole character.
  EXPECT_NE(text.find("\"back\\\\slash \\x01\\x7f\\xff\\xc3 tab\\x09\""), std::string::npos);
  // These two signs are valid UTF-8 and are still escaped, byte by byte, because shown raw they
  // could break or reorder the line.
  EXPECT_NE(text.find("\"a\\xe2\\x80\\xa8b\\xe2\\x80\\xaec\""), std::string::npos);

  TLockHistory unlocked = h;
  unlocked.events.push_back({true, "2027-03-19T00:00:00Z", {}});
  // With an unlock as the last event no lock is in force, though the earlier locks remain in the
  // history.
  EXPECT_EQ(parse_lock_text(format_lock_history(unlocked)).history.current(), nullptr);
}

TEST(EntryLock, DamagedFilesAreRefusedNamingTheLine) {
  const std::string head = "QUORVANE LOCK 1\nlocked 2027-03-16T23:05:00Z\n";
  // The part before the digest is 27 bytes, so cutting this line at 30 leaves three digits of the
  // digest and no line feed.
  const std::string entry = "entry \"ENTRY000.QVR\" \"Ann\" " + kDigest + "\n";
  const struct {
    const char* what;
    std::string text;
    const char* error;  // the start of the message
  } cases[] = {
      {"empty", "", "LOCK.TXT is empty"},
      {"other format", "QUORVANE LOCK 2\n", "LOCK.TXT line 1: the first line"},
      {"cut short in a line", head + entry.substr(0, 30), "LOCK.TXT line 3: cut short"},
      {"cut short at a line end", head + entry, "LOCK.TXT line 4: a lock not closed"},
      {"count", head + entry + "entries 2\n",
       "LOCK.TXT line 4: the lock holds 1 entries, not \"2\""},
      {"unknown line", head + "entries 0\nhello\n", "LOCK.TXT line 4: not a line"},
      {"bad time", "QUORVANE LOCK 1\nlocked 2027-13-16T23:05:00Z\n", "LOCK.TXT line 2: the time"},
      {"local time", "QUORVANE LOCK 1\nlocked 2027-03-16 23:05:00\n", "LOCK.TXT line 2: the time"},
      {"short digest", head + "entry \"E.QVR\" \"Ann\" abc\nentries 1\n",
       "LOCK.TXT line 3: an entry line"},
      {"upper-case digest",
       head + "entry \"E.QVR\" \"Ann\" " + std::string(64, 'A') + "\nentries 1\n",
       "LOCK.TXT line 3: an entry line"},
      {"unquoted name", head + "entry E.QVR \"Ann\" " + kDigest + "\nentries 1\n",
       "LOCK.TXT line 3: an entry line"},
      {"bad escape", head + "entry \"E.QVR\" \"A\\n\" " + kDigest + "\nentries 1\n",
       "LOCK.TXT line 3: an entry line"},
      {"raw control byte", head + "entry \"E.QVR\" \"A\tB\" " + kDigest + "\nentries 1\n",
       "LOCK.TXT line 3: an entry line"},
      {"raw stray byte", head + "entry \"E.QVR\" \"A\xFF\" " + kDigest + "\nentries 1\n",
       "LOCK.TXT line 3: an entry line"},
      {"raw line separator",
       head + "entry \"E.QVR\" \"A\xE2\x80\xA8\" " + kDigest + "\nentries 1\n",
       "LOCK.TXT line 3: an entry line"},
      {"same file twice", head + entry + entry + "entries 2\n", "LOCK.TXT line 4: the same file"},
      {"entry outside a lock", "QUORVANE LOCK 1\n" + entry,
       "LOCK.TXT line 2: an entry line outside"},
      {"lock inside a lock", head + head.substr(16), "LOCK.TXT line 3: a lock not closed"},
      {"unlock with nothing locked", "QUORVANE LOCK 1\nunlocked 2027-03-16T23:05:00Z\n",
       "LOCK.TXT line 2: an unlock where"},
      {"long line", head + "entry \"" + std::string(2000, 'x') + "\"\n",
       "LOCK.TXT line 3: longer than"},
  };
  for (const auto& c : cases) {
    const TLockFile read = parse_lock_text(c.text);
    EXPECT_EQ(read.status, TLockRead::Damaged) << c.what;
    // Only the start of the message is compared, so the wording after it may change without
    // breaking the test.
    EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.what << ": " << read.error;
  }
}

// Takes one folder through its states in order: no lock file, locked, altered, unlocked, damaged.
// Each step works on the files the step before left, so the blocks cannot be reordered.
TEST(EntryLock, CheckNamesEntriesChangedAddedAndRemovedSinceTheLock) {
  TestFolder pool;
  TPicks p;
  for (int i = 0; i < 4; ++i) {
    varied_bracket(p, 10 + i);
    write_entry(pool, "ENTRY00" + std::to_string(i) + ".QVR", "Last",
                "N\xC3\xA9" + std::to_string(i), p);
  }
  TLockCheck check = check_entry_lock(pool.dir());
  // No lock file is a state of its own, not damage, and has nothing to say in the summary.
  EXPECT_EQ(check.status, TLockRead::Missing);
  EXPECT_FALSE(check.locked);
  EXPECT_EQ(lock_check_summary(check), "");

  const TLockResult locked = lock_entries(pool.dir(), 1805000000);
  ASSERT_EQ(locked.status, TLockChange::Ok) << locked.message;
  ASSERT_EQ(locked.event.entries.size(), 4u);
  // The contestant is written first name first, without the comma of the lists. The digit 1 is
  // given as \x31 so that it does not run into the hex escape before it.
  EXPECT_EQ(locked.event.entries[1].contestant, "N\xC3\xA9\x31 Last");
  EXPECT_EQ(locked.event.entries[1].sha256.size(), 64u);
  // 1805000000 is 20891 whole days and 17600 seconds, and 17600 seconds are 4 h 53 min 20 s, in
  // UTC.
  EXPECT_EQ(locked.event.time, "2027-03-14T04:53:20Z");
  check = check_entry_lock(pool.dir());
  EXPECT_TRUE(check.locked && check.intact());
  EXPECT_EQ(lock_check_summary(check), "Entries as locked at 2027-03-14 04:53:20 UTC.");
  EXPECT_EQ(lock_entries(pool.dir(), 1805000001).status, TLockChange::AlreadyLocked);

  // One byte more, one entry new, one gone.
  pool.write("ENTRY001.QVR", pool.read("ENTRY001.QVR") + "\n");
  // p still holds the bracket of ENTRY003, but the names differ and so do the bytes. The file
  // matches no sealed digest and counts as added, not as ENTRY002 renamed.
  write_entry(pool, "ENTRY007.QVR", "Late", "Comer", p);
  std::remove(pool.path("ENTRY002.QVR").c_str());
  check = check_entry_lock(pool.dir());
  // The extra line feed comes after the last pick, where the entry reader ignores it. The file
  // still counts as changed because the check goes by its bytes, not by the names and picks read
  // from it.
  EXPECT_EQ(check.changed, std::vector<std::string>{"ENTRY001.QVR"});
  EXPECT_EQ(check.added, std::vector<std::string>{"ENTRY007.QVR"});
  EXPECT_EQ(check.removed, std::vector<std::string>{"ENTRY002.QVR"});
  EXPECT_EQ(lock_check_summary(check),
            "Since the lock at 2027-03-14 04:53:20 UTC: changed ENTRY001.QVR; added "
            "ENTRY007.QVR; removed ENTRY002.QVR.");

  const TLockResult unlocked = unlock_entries(pool.dir(), 1805003600);
  ASSERT_EQ(unlocked.status, TLockChange::Ok) << unlocked.message;
  EXPECT_FALSE(check_entry_lock(pool.dir()).locked);
  EXPECT_EQ(unlock_entries(pool.dir(), 1805003601).status, TLockChange::NotLocked);
  // The history stays: the lock, then the unlock.
  const TLockFile file = read_lock_file(pool.dir());
  // Two events, although four calls were made: the lock refused as AlreadyLocked and the unlock
  // refused as NotLocked added nothing.
  ASSERT_EQ(file.history.events.size(), 2u);
  EXPECT_TRUE(file.history.events[1].unlock);

  // A damaged file is never written over.
  pool.write("LOCK.TXT", "QUORVANE LOCK 1\nlocked soon\n");
  EXPECT_EQ(lock_entries(pool.dir(), 1805007200).status, TLockChange::Damaged);
  EXPECT_EQ(unlock_entries(pool.dir(), 1805007200).status, TLockChange::Damaged);
  // Both calls must leave the bytes as they were, so that whatever can still be read of a damaged
  // history is not lost.
  EXPECT_EQ(pool.read("LOCK.TXT"), "QUORVANE LOCK 1\nlocked soon\n");
  EXPECT_EQ(check_entry_lock(pool.dir()).status, TLockRead::Damaged);
}

TEST(EntryLock, AFileRenamedWithItsBytesAsSealedIsNeitherRemovedNorAdded) {
  // As a scoring run gives an oddly named entry file a regular name.
  TestFolder pool;
  // The three entries share their names and differ only in their picks, so pairing a renamed file
  // with its old name has to rest on the content.
  TPicks p;
  for (int i = 0; i < 3; ++i) {
    varied_bracket(p, 20 + i);
    write_entry(pool, "entry 0" + std::to_string(i) + ".qvr", "Last", "Zo\xC3\xAB", p);
  }
  ASSERT_EQ(lock_entries(pool.dir(), 1805000000).status, TLockChange::Ok);
  std::rename(pool.path("entry 00.qvr").c_str(), pool.path("ENTRY000.QVR").c_str());
  TLockCheck check = check_entry_lock(pool.dir());
  // A rename alone leaves the folder intact: the sealed bytes are still there, and only the
  // summary mentions the new name.
  EXPECT_TRUE(check.intact());
  using TRenamed = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(check.renamed, (TRenamed{{"entry 00.qvr", "ENTRY000.QVR"}}));
  // A file name with a space is quoted in the summary, a regular one is not.
  EXPECT_EQ(lock_check_summary(check),
            "Entries as locked at 2027-03-14 04:53:20 UTC; renamed \"entry 00.qvr\" to "
            "ENTRY000.QVR.");

  // Renamed and changed: removed and added. Another entry's bytes under a
  // new name do not pair with it.
  std::rename(pool.path("entry 01.qvr").c_str(), pool.path("ENTRY001.QVR").c_str());
  pool.write("ENTRY001.QVR", pool.read("ENTRY001.QVR") + "\n");
  // entry 02.qvr stays in the folder, so its copy is an added file. A rename needs the old name to
  // be gone as well as the bytes to match.
  pool.write("ENTRY002.QVR", pool.read("entry 02.qvr"));
  check = check_entry_lock(pool.dir());
  EXPECT_EQ(check.added, (std::vector<std::string>{"ENTRY001.QVR", "ENTRY002.QVR"}));
  EXPECT_EQ(check.removed, std::vector<std::string>{"entry 01.qvr"});
  EXPECT_EQ(check.renamed, (TRenamed{{"entry 00.qvr", "ENTRY000.QVR"}}));
  // Once something is added or removed the sentence opens with "Since the lock", and the rename
  // found earlier is still listed.
  EXPECT_EQ(lock_check_summary(check),
            "Since the lock at 2027-03-14 04:53:20 UTC: added ENTRY001.QVR, ENTRY002.QVR; removed "
            "\"entry 01.qvr\"; renamed \"entry 00.qvr\" to ENTRY000.QVR.");
}

// Fills LOCK.TXT almost to the limit with valid history, then asks for one more lock, which must
// fail as a whole rather than leave a file the reader would refuse.
TEST(EntryLock, AHistoryThatWouldGrowPastTheReadersLimitIsNotWritten) {
  TestFolder pool;
  TPicks p;
  varied_bracket(p, 5);
  write_entry(pool, "ENTRY000.QVR", "Last", "First", p);
  // Each turn ends in an unlock, so the lock tried later is not turned down as AlreadyLocked. A
  // turn is 28 + 10 + 30 = 68 bytes.
  const std::string cycle =
      "locked 2027-03-16T23:05:00Z\nentries 0\nunlocked 2027-03-16T23:06:00Z\n";
  std::string text = "QUORVANE LOCK 1\n";
  while (text.size() + cycle.size() < kLockFileLimit - 40) text += cycle;
  pool.write("LOCK.TXT", text);
  ASSERT_EQ(read_lock_file(pool.dir()).status, TLockRead::Ok);
  // The loop stops with at most 40 + 68 = 108 bytes left below the limit. This lock needs 28 for
  // its opening line, 99 for the entry and 10 for the count, 137 in all, so it cannot fit.
  const TLockResult locked = lock_entries(pool.dir(), 1805000000);
  EXPECT_EQ(locked.status, TLockChange::WriteFailed);
  EXPECT_NE(locked.message.find("more than a lock file may"), std::string::npos) << locked.message;
  EXPECT_EQ(pool.read("LOCK.TXT"), text);
}

}  // namespace
