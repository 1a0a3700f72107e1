// Pool/Delete Entry: the entry shown moved to the pool's trash folder, asked
// first with No the default, restorable, and never scored again.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/folder_entries.h"
#include "framework/message_box.h"
#include "support/batch_run.h"
#include "sys/directory.h"
#include "ui/command_ids.h"
#include "ui/entry_trash.h"
#include "ui/window_fixture.h"

namespace {

namespace fs = std::filesystem;

class DeleteEntry : public WindowTest {
 protected:
  DeleteEntry() {
    TPicks p;
    first_team_bracket(p);
    write_entry(pool, "ENTRY001.QVR", "Hopper", "Grace", p);
    varied_bracket(p, 3);
    write_entry(pool, "ENTRY003.QVR", "Ångström-Núñez", "Zoë", p);
    first_team_key(p, 2);
    write_key(pool, p);
  }
  void open(const char* name) {
    pool.ui.fileChoices = {pool.path(name)};
    w().CmFileOpen();
    ASSERT_STREQ(w().last_file_name, name);
    pool.ui.Clear();
  }
  std::vector<std::string> trash() const {
    std::vector<std::string> names;
    if (!fs::is_directory(pool.path("TRASH"))) return names;
    for (const auto& e : fs::directory_iterator(pool.path("TRASH")))
      names.push_back(e.path().filename().string());
    return names;
  }
};

TEST_F(DeleteEntry, AsksWithNoTheDefaultThenMovesTheEntryToTheTrash) {
  open("ENTRY003.QVR");
  const std::string bytes = pool.read("ENTRY003.QVR");
  w().CmPoolDeleteEntry();  // Enter: No
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  const TMessageRecord& q = pool.ui.messages[0];
  EXPECT_EQ(q.text,
            "Move ENTRY003.QVR (Zoë Ångström-Núñez) to the pool's TRASH folder? It leaves the "
            "standings; moving it back into the pool folder restores it.");
  EXPECT_EQ(q.caption, "Delete Entry");
  EXPECT_EQ(q.type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_TRUE(pool.exists("ENTRY003.QVR"));
  EXPECT_TRUE(trash().empty());

  w().make_team_correction(0, 0, 0);  // an edit, gone with the entry
  pool.ui.answers = {IDYES};
  w().CmPoolDeleteEntry();
  EXPECT_FALSE(pool.exists("ENTRY003.QVR"));
  const std::vector<std::string> moved = trash();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(pool.read("TRASH/" + moved[0]), bytes);
  EXPECT_EQ(moved[0].rfind("ENTRY003-", 0), 0u) << moved[0];
  EXPECT_EQ(pool.ui.messages.back().text, "ENTRY003.QVR was moved to TRASH/" + moved[0] + ".");
  // An empty bracket in its place, nothing to save, nothing to undo.
  EXPECT_EQ(picks_of(w()), no_picks());
  EXPECT_STREQ(w().first_name, "");
  EXPECT_EQ(w().not_saved_data, 0);
  EXPECT_FALSE(w().IsCommandEnabled(CM_EDITUNDO));

  // Moved back, it is an entry of the pool again.
  ASSERT_EQ(rename_file(pool.path("TRASH/" + moved[0]).c_str(), pool.path("ENTRY003.QVR").c_str()),
            1);
  EXPECT_EQ(read_folder_entries(pool.dir()).size(), 2u);
}

// The entry search looks at the pool folder only: an entry in the trash,
// even under a regular entry name, is never scored.
TEST_F(DeleteEntry, TheTrashIsNeverScored) {
  open("ENTRY003.QVR");
  pool.ui.answers = {IDYES};
  w().CmPoolDeleteEntry();
  fs::copy_file(pool.path("ENTRY001.QVR"), pool.path("TRASH/ENTRY009.QVR"));
  const std::vector<TFolderEntry> found = read_folder_entries(pool.dir());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file_name, "ENTRY001.QVR");

  const TBatchRun run = run_batch_in(pool.dir(), "score");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string scored = pool.read("SCORE.TXT");
  EXPECT_EQ(lines_of(scored).size(), 1u) << scored;
  EXPECT_EQ(scored.find("Zo"), std::string::npos) << scored;
  EXPECT_TRUE(fs::exists(pool.path("TRASH/ENTRY009.QVR")));
}

TEST_F(DeleteEntry, OnlyAnEntryLoadedFromThePoolIsDeleted) {
  const struct {
    const char* name;
    void (TMyWindow::*load)();
  } shown[] = {{"a new bracket", &TMyWindow::CmFileNew}, {"the key", &TMyWindow::CmScoreLoad}};
  for (const auto& s : shown) {
    SCOPED_TRACE(s.name);
    (w().*s.load)();
    pool.ui.Clear();
    w().CmPoolDeleteEntry();
    ASSERT_EQ(pool.ui.messages.size(), 1u);
    EXPECT_EQ(pool.ui.messages[0].caption, "Delete Entry");
    EXPECT_EQ(pool.ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
  }
  EXPECT_TRUE(trash().empty());
  EXPECT_TRUE(pool.exists("RESULT.QVR"));
}

// A second entry of the same name deleted in the same minute takes "-2".
TEST_F(DeleteEntry, TrashNamesTellTheTimeAndNeverClash) {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 25;
  t.tm_hour = 1;
  t.tm_min = 17;
  t.tm_isdst = -1;
  const std::time_t when = std::mktime(&t);
  EXPECT_EQ(trash_name(pool.dir(), "ENTRY003.QVR", when), "ENTRY003-2026-12-25-0117.QVR");
  ASSERT_TRUE(move_to_trash(pool.dir(), "ENTRY003.QVR", when).ok);
  pool.write("ENTRY003.QVR", "a later file of that name");
  const TTrashResult second = move_to_trash(pool.dir(), "ENTRY003.QVR", when);
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(second.moved_to, "TRASH/ENTRY003-2026-12-25-0117-2.QVR");
  EXPECT_EQ(pool.read(second.moved_to), "a later file of that name");
  EXPECT_FALSE(move_to_trash(pool.dir(), "ENTRY003.QVR", when).ok);  // none left
}

}  // namespace
