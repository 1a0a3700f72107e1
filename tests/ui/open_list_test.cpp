// File/Open's list of the pool's entries with their contestants' names, and
// the file dialog behind its Other Folder button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/pool_dialogs.h"
#include "sys/directory.h"
#include "ui/window_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

class OpenList : public WindowTest {
 protected:
  // The entries are written out of name order, with a file that is no entry among them and one
  // entry in a subfolder, so the list has to sort, mark and leave out.
  OpenList() {
    TPicks p;
    first_team_bracket(p);
    write_entry(pool, "ENTRY001.QVR", "Ångström-Núñez", "Zoë", p);
    // Three rounds decided make 32 + 16 + 8 = 56 picks, against 63 for a full bracket.
    first_team_key(p, 3);
    write_entry(pool, "ENTRY003.QVR", "Hopper", "Grace", p);
    pool.write("ENTRY002.QVR", "not an entry\n");
    std::filesystem::create_directories(pool.path("TRASH"));
    write_entry(pool, "TRASH/ENTRY009.QVR", "Lovelace", "Ada", p);
  }
};

TEST_F(OpenList, ThePoolsEntriesAreListedWithTheirNamesAndARowOpens) {
  // Whatever the current directory, the list is the pool folder's.
  std::filesystem::create_directories(pool.path("elsewhere"));
  // With another current directory, both the listing and the opening of the row must find the pool
  // folder by themselves.
  ASSERT_EQ(change_dir(pool.path("elsewhere").c_str()), 1);
  // Answers are queued before the command that asks for them. Rows count from 0, so 2 is
  // ENTRY003.QVR.
  pool.ui.rowChoices = {2};
  w().CmFileOpen();
  ASSERT_EQ(pool.ui.rowChoiceLog.size(), 1u);
  const TRowChoice& list = pool.ui.rowChoiceLog[0];
  EXPECT_EQ(list.caption, "Open Entry");
  EXPECT_EQ(list.columns, (std::vector<std::string>{"File", "Contestant", "Picks"}));
  // A file that cannot be read as an entry keeps its row, with a note for the name and no count.
  EXPECT_EQ(list.rows, (Rows{{"ENTRY001.QVR", "Zoë Ångström-Núñez", "63"},
                             {"ENTRY002.QVR", "(not an entry)", ""},
                             {"ENTRY003.QVR", "Grace Hopper", "56"}}));
  EXPECT_EQ(list.other, "Other Folder...");
  EXPECT_TRUE(pool.ui.fileDialogOffers.empty());
  EXPECT_STREQ(w().last_file_name, "ENTRY003.QVR");
  EXPECT_STREQ(w().first_name, "Grace");
  EXPECT_EQ(w().file_from_other_dir, 0);
}

TEST_F(OpenList, CancelOpensNothingAndOtherFolderShowsTheFileDialog) {
  // -1 stands for Cancel: no file dialog follows and no file is loaded.
  pool.ui.rowChoices = {-1};
  w().CmFileOpen();
  EXPECT_TRUE(pool.ui.fileDialogOffers.empty());
  EXPECT_STREQ(w().last_file_name, "");

  pool.ui.rowChoices = {kChoseOther};
  pool.ui.fileChoices = {pool.path("TRASH/ENTRY009.QVR")};
  w().CmFileOpen();
  EXPECT_EQ(pool.ui.fileDialogOffers.size(), 1u);
  EXPECT_STREQ(w().first_name, "Ada");
  EXPECT_EQ(w().file_from_other_dir, 1);  // saved as a new entry of the pool
}

TEST_F(OpenList, APoolWithoutEntriesGoesStraightToTheFileDialog) {
  // The fixture's pool has entries, so this test makes its own pool and a window after it.
  TestPool empty;
  empty.write("SETUP.QVS", standard_setup());
  TMyWindow win;
  // The dialog is offered but no file is chosen.
  empty.ui.fileChoices = {std::nullopt};
  win.CmFileOpen();
  EXPECT_TRUE(empty.ui.rowChoiceLog.empty());
  EXPECT_EQ(empty.ui.fileDialogOffers.size(), 1u);
}

}  // namespace
