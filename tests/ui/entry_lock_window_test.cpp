// Pool/Lock Entries prints the sealed list; after an entry is changed, one
// added and one removed, the standings panel flags them, and Pool/Unlock
// Entries... asks first (No is the default) and then leaves the panel as it
// is without a lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/message_box.h"
#include "ui/command_ids.h"
#include "ui/standings_panel.h"
#include "ui/window_fixture.h"

namespace {

// A view that does nothing, for attaching to the panel; the tests read rows and note from the
// panel itself.
class TShownView : public TListPanelView {
 public:
  void RowsChanged() override {}
  void ShownChanged() override {}
};

// Puts the file name before the contestant, as in "ENTRY005.QVR Late, Comer (added after lock)",
// so sorting these strings sorts by file.
std::vector<std::string> names(const TListPanel& panel) {
  std::vector<std::string> out;
  for (const TListRow& row : panel.Rows()) out.push_back(row.at(2).text + " " + row.at(1).text);
  return out;
}

class EntryLockWindow : public WindowTest {
 protected:
  EntryLockWindow() {
    TPicks key, p;
    first_team_key(key, 2);
    write_key(pool, key);
    const char* firsts[] = {"Zo\xC3\xAB", "\xC3\x89milie", "Jos\xC3\xA9"};
    for (int i = 0; i < 3; ++i) {
      varied_bracket(p, 20 + i);
      write_entry(pool, "ENTRY00" + std::to_string(i) + ".QVR", "\xC5\x81ukasiewicz", firsts[i], p);
    }
    panel().Attach(&view);
  }
  // The view is a member and goes before the window held by the base class, so the panel must let
  // go of it first.
  ~EntryLockWindow() override { panel().Attach(nullptr); }
  TListPanel& panel() { return w().StandingsPanel().Panel(); }
  TShownView view;
};

TEST_F(EntryLockWindow, LockPrintsTheListAndThePanelFlagsWhatChangedUntilUnlocked) {
  // Taken before the lock, to show that locking alone changes no row.
  const std::vector<std::string> unlocked_rows = names(panel());

  w().HandleCommand(CM_POOLLOCK);
  ASSERT_TRUE(pool.exists("LOCK.TXT"));
  ASSERT_EQ(pool.ui.printJobs.size(), 1u);
  const TPrintJobRecord& job = pool.ui.printJobs[0];
  EXPECT_EQ(job.title, "Lock Entries");
  EXPECT_NE(job.suggestedFile.find("/entries-locked-"), std::string::npos) << job.suggestedFile;
  std::string printed;
  // The texts of all pages are joined, so the searches do not depend on where a page ends.
  for (const auto& page : job.pages)
    for (const auto& text : page.Texts()) printed += text.text + "\n";
  EXPECT_NE(printed.find("ENTRY001.QVR"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\"\xC3\x89milie \xC5\x81ukasiewicz\""), std::string::npos) << printed;
  EXPECT_EQ(names(panel()), unlocked_rows);
  EXPECT_NE(panel().Note().find(" Entries as locked at "), std::string::npos) << panel().Note();

  // One more line end leaves the contestant and picks readable, yet the entry must count as
  // changed.
  pool.write("ENTRY001.QVR", pool.read("ENTRY001.QVR") + "\n");
  TPicks p;
  varied_bracket(p, 30);
  write_entry(pool, "ENTRY005.QVR", "Late", "Comer", p);
  // A removed entry has no row left to carry a flag, so only the note can name it.
  std::remove(pool.path("ENTRY002.QVR").c_str());
  w().refresh_standings();
  std::vector<std::string> rows = names(panel());
  // The panel's own order follows the standings; sorting keeps the expected list independent of
  // the scores.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "ENTRY000.QVR \xC5\x81ukasiewicz, Zo\xC3\xAB",
                      "ENTRY001.QVR \xC5\x81ukasiewicz, \xC3\x89milie (changed after lock)",
                      "ENTRY005.QVR Late, Comer (added after lock)",
                  }));
  for (const TListRow& row : panel().Rows())
    if (row.at(2).text == "ENTRY001.QVR") EXPECT_EQ(row.at(1).tip, row.at(1).text);
  EXPECT_NE(panel().Note().find(": changed ENTRY001.QVR; added ENTRY005.QVR; removed "
                                "ENTRY002.QVR."),
            std::string::npos)
      << panel().Note();

  // Unlocking asks, with No the default; No keeps the lock.
  pool.ui.messages.clear();
  // No answer is queued, so the question gets its default, No.
  w().HandleCommand(CM_POOLUNLOCK);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].type & MB_DEFBUTTON2, static_cast<unsigned>(MB_DEFBUTTON2));
  EXPECT_NE(pool.ui.messages[0].text.find("Unlock them?"), std::string::npos);
  const std::vector<std::string> still = names(panel());
  // The two flagged rows are ENTRY001.QVR, changed, and ENTRY005.QVR, added; both flags show that
  // the lock still holds.
  EXPECT_EQ(std::count_if(still.begin(), still.end(),
                          [](const std::string& r) { return r.find(" after lock)") != r.npos; }),
            2);

  pool.ui.answers.push_back(IDYES);
  w().HandleCommand(CM_POOLUNLOCK);
  // Unlocking keeps LOCK.TXT and records itself there on a line of its own, so an existing file
  // does not by itself mean a lock in force.
  EXPECT_NE(pool.read("LOCK.TXT").find("\nunlocked "), std::string::npos);
  // As if nothing had ever been locked: the same rows and note.
  w().refresh_standings();
  const std::vector<std::string> after = names(panel());
  const std::string after_note = panel().Note();
  EXPECT_EQ(after_note.find("lock"), std::string::npos) << after_note;
  // The comparison is with the same folder without any LOCK.TXT. The rows from the start would not
  // do, since ENTRY005.QVR has come and ENTRY002.QVR has gone since then.
  std::remove(pool.path("LOCK.TXT").c_str());
  w().refresh_standings();
  EXPECT_EQ(after, names(panel()));
  EXPECT_EQ(after_note, panel().Note());
}

}  // namespace
