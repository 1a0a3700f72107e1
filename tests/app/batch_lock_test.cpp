// quorvane-batch lock, verify and unlock: an entry changed, one added and one
// removed after the lock are named by verify, on the printed standings and on
// the standings web pages; without a lock the printed standings and the pages
// are as they always were.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/test_pool.h"

namespace {

// Takes a pool of four entries and a result key through lock, change and unlock, capturing the
// printed standings and the web index as strings so that whole pages can be compared. The lock
// lives in LOCK.TXT, which carries the state from one run of the program to the next. The order of
// steps matters: the unlocked page is printed before the lock, the entries are altered only after
// the intact page is checked, and LOCK.TXT is deleted last to get the page of a pool without a
// lock.
void make_pool(TestPool& pool) {
  pool.write("SETUP.QVS", long_names_setup());
  // The four entries share one last name, so only these first names, each with a two-byte UTF-8
  // letter, tell them apart.
  const char* firsts[] = {"Zo\xC3\xAB", "\xC3\x89milie", "Jos\xC3\xA9", "Bj\xC3\xB6rn"};
  TPicks p;
  for (int i = 0; i < 4; ++i) {
    varied_bracket(p, 70 + i);
    write_entry(pool, "ENTRY00" + std::to_string(i) + ".QVR", "\xC5\x81ukasiewicz", firsts[i], p);
  }
  TPicks key;
  first_team_key(key, 2);
  write_key(pool, key);
}

// The standings pages' index, without the time it was made.
std::string published_index(TestPool& pool) {
  const TBatchRun r = run_batch_in(pool.dir(), "publish web");
  EXPECT_EQ(r.status, 0) << r.err;
  // Each date with hour and minute becomes DATE; otherwise two publishes on either side of a
  // minute would differ.
  return std::regex_replace(pool.read("web/index.html"),
                            std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}"), "DATE");
}

std::string printed_standings(TestPool& pool) {
  const TBatchRun r = run_batch_in(pool.dir(), "print-score --text standings.txt");
  // EXPECT lets the caller go on after a failed run; the comparison there then shows what the file
  // held.
  EXPECT_EQ(r.status, 0) << r.err;
  return pool.read("standings.txt");
}

TEST(BatchLock, VerifyThePrintedStandingsAndTheWebPagesNameWhatChangedSinceTheLock) {
  TestPool pool;
  make_pool(pool);
  const std::string unlocked_page = printed_standings(pool);

  TBatchRun r = run_batch_in(pool.dir(), "lock --pdf sealed.pdf");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("ENTRY002.QVR"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"Jos\xC3\xA9 \xC5\x81ukasiewicz\""), std::string::npos) << r.out;
  EXPECT_EQ(pool.read("sealed.pdf").rfind("%PDF", 0), 0u);
  r = run_batch_in(pool.dir(), "verify");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("All 4 entries are as locked at "), std::string::npos) << r.out;
  // Locked and untouched: one line more under the contestants, the rest as before.
  const std::string intact_page = printed_standings(pool);
  const std::size_t at = intact_page.find("\nEntries as locked at ");
  ASSERT_NE(at, std::string::npos) << intact_page;
  const std::size_t end = intact_page.find('\n', at + 1);
  // The cut runs from the newline before the lock line up to the newline after it, so one newline
  // stays: "a\nEntries as locked at T\nb" becomes "a\nb". What is left must equal the page printed
  // before the lock.
  EXPECT_EQ(intact_page.substr(0, at) + intact_page.substr(end), unlocked_page);
  // A second lock is refused while one is in force, so the locked state cannot be replaced by a
  // later one.
  EXPECT_EQ(run_batch_in(pool.dir(), "lock").status, 1);

  // A single blank at the end of the file is enough to count as a change.
  pool.write("ENTRY001.QVR", pool.read("ENTRY001.QVR") + " ");
  TPicks p;
  varied_bracket(p, 99);
  write_entry(pool, "ENTRY009.QVR", "Late", "Comer", p);
  std::remove(pool.path("ENTRY003.QVR").c_str());
  r = run_batch_in(pool.dir(), "verify");
  EXPECT_EQ(r.status, 1);
  // The last line holds the time of the lock, so it is taken from the output itself and only its
  // beginning is checked below. The files are grouped by kind, changed, added, removed, which is
  // why ENTRY009 comes before ENTRY003.
  EXPECT_EQ(lines_of(r.out), (std::vector<std::string>{
                                 "ENTRY001.QVR: changed after the lock",
                                 "ENTRY009.QVR: added after the lock",
                                 "ENTRY003.QVR: removed after the lock",
                                 lines_of(r.out).back(),
                             }));
  EXPECT_EQ(lines_of(r.out).back().rfind("1 changed, 1 added, 1 removed since the lock at ", 0),
            0u);
  const std::string changed_page = printed_standings(pool);
  // Wrapped to the page's width at a blank.
  EXPECT_NE(
      changed_page.find(": changed ENTRY001.QVR; added\nENTRY009.QVR; removed ENTRY003.QVR.\n"),
      std::string::npos)
      << changed_page;

  const std::string index = published_index(pool);
  EXPECT_NE(index.find("\xC3\x89milie</a> <span class=\"flag\">changed after lock</span>"),
            std::string::npos)
      << index;
  EXPECT_NE(index.find("<span class=\"flag\">added after lock</span>"), std::string::npos);
  // The same sentence as in the printed standings, but in the web page it has no line break.
  EXPECT_NE(index.find(": changed ENTRY001.QVR; added ENTRY009.QVR; removed ENTRY003.QVR.</p>"),
            std::string::npos);
  EXPECT_NE(pool.read("web/entry-ENTRY001.html").find("changed after lock"), std::string::npos);

  // Unlocked, the pages are as they are without a lock, byte for byte.
  r = run_batch_in(pool.dir(), "unlock");
  EXPECT_EQ(r.status, 0) << r.err;
  // Unlocking keeps LOCK.TXT and records the unlock in it, so the comparison below has to delete
  // the file itself.
  EXPECT_NE(pool.read("LOCK.TXT").find("\nunlocked "), std::string::npos);
  std::remove(pool.path("ENTRY009.QVR").c_str());
  // The entries differ from the locked ones again, so a lock still in force would mark these
  // pages.
  write_entry(pool, "ENTRY003.QVR", "Back", "Again", p);
  const std::string after_unlock = printed_standings(pool);
  const std::string index_after_unlock = published_index(pool);
  std::remove(pool.path("LOCK.TXT").c_str());
  EXPECT_EQ(after_unlock, printed_standings(pool));
  EXPECT_EQ(index_after_unlock, published_index(pool));
}

TEST(BatchLock, NoLockDamagedFileAndWrongUsage) {
  TestPool pool;
  make_pool(pool);
  TBatchRun r = run_batch_in(pool.dir(), "verify");
  // Verify uses 4 when there is no lock to compare with, apart from the 1 it gives for entries
  // that changed.
  EXPECT_EQ(r.status, 4);
  EXPECT_NE(r.err.find("not locked"), std::string::npos) << r.err;
  EXPECT_EQ(run_batch_in(pool.dir(), "unlock").status, 1);
  EXPECT_EQ(run_batch_in(pool.dir(), "lock --pdf LOCK.TXT").status, 2);
  EXPECT_EQ(run_batch_in(pool.dir(), "lock --text x.txt").status, 2);
  EXPECT_EQ(run_batch_in(pool.dir(), "verify now").status, 2);
  // The refused PDF name was LOCK.TXT itself; had it been printed into, the file would exist now.
  EXPECT_FALSE(pool.exists("LOCK.TXT"));

  ASSERT_EQ(run_batch_in(pool.dir(), "lock").status, 0);
  ASSERT_EQ(run_batch_in(pool.dir(), "unlock").status, 0);
  r = run_batch_in(pool.dir(), "verify");
  // A lock that was undone counts as no lock, though LOCK.TXT is still there.
  EXPECT_EQ(r.status, 4);

  // A line with the bare word "locked" and nothing after it makes the file unreadable as a lock
  // record.
  const std::string damaged = pool.read("LOCK.TXT") + "locked\n";
  pool.write("LOCK.TXT", damaged);
  r = run_batch_in(pool.dir(), "verify");
  EXPECT_EQ(r.status, 4);
  EXPECT_NE(r.err.find("LOCK.TXT line "), std::string::npos) << r.err;
  EXPECT_EQ(run_batch_in(pool.dir(), "lock").status, 1);
  // Lock refuses as well and leaves the damaged file byte for byte, so the earlier records in it
  // are not lost.
  EXPECT_EQ(pool.read("LOCK.TXT"), damaged);
}

}  // namespace
