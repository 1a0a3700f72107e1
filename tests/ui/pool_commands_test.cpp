// Pools from the window: a new pool through the teams dialog, another pool
// opened, the recent list, the teams of the pool edited; and where the
// program starts when its folder holds no pool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/message_box.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "ui/command_ids.h"
#include "ui/pool_choice.h"

namespace {

std::vector<std::string> teams(const char* stem) {
  std::vector<std::string> out;
  for (int i = 0; i < 64; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

class PoolCommands : public ::testing::Test {
 protected:
  PoolCommands() {
    pool.write("SETUP.QVS", standard_setup());
    w = std::make_unique<TMyWindow>();
    std::filesystem::create_directory(pool.path("next"));
    pool.ui.Clear();
  }
  TestPool pool;
  std::unique_ptr<TMyWindow> w;
};

TEST_F(PoolCommands, ANewPoolIsMadeThroughTheTeamsDialogAndOpened) {
  first_team_bracket(w->team_picks);
  pool.ui.folderChoices.push_back(pool.path("next"));
  auto bad = teams("New ");
  bad[5] = "New 4";  // twice: the dialog refuses it
  pool.ui.gridAnswers.push_back(bad);
  w->HandleCommand(CM_POOLNEW);
  ASSERT_EQ(pool.ui.gridRefusals.size(), 1u);
  EXPECT_EQ(pool.ui.gridRefusals[0], "The team name \"New 4\" is in the list twice.");
  EXPECT_FALSE(pool.exists("next/SETUP.QVS"));

  pool.ui.folderChoices.push_back(pool.path("next"));
  pool.ui.gridAnswers.push_back(teams("New "));
  w->HandleCommand(CM_POOLNEW);
  ASSERT_EQ(pool.ui.grids.size(), 2u);
  EXPECT_EQ(pool.ui.grids[1].groups.size(), 4u);
  EXPECT_EQ(pool.ui.grids[1].groups[0].labels[1], "Game 1, seed 16");
  EXPECT_TRUE(pool.exists("next/SETUP.QVS"));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pool.path("next")));
  EXPECT_STREQ(w->team[63], "New 63");
  EXPECT_EQ(w->team_picks[0][0], -1);  // an empty bracket
  EXPECT_EQ(std::string(w->working_dir), pool.path("next"));
  EXPECT_EQ(pool.ui.settings["pools/last"], pool.path("next"));
}

// The dialog's fields hold one name each, whatever its commas; a pasted
// list is read as the batch driver reads a list file.
TEST_F(PoolCommands, TheTeamsDialogTakesFieldsAsNamesAndReadsPastedLists) {
  auto named = std::vector<std::string>(w->team, w->team + 64);
  named[3] = "Route, 66";
  named[4] = " Spaced ";
  pool.ui.gridAnswers.push_back(named);
  w->HandleCommand(CM_POOLTEAMS);
  EXPECT_TRUE(pool.ui.gridRefusals.empty()) << pool.ui.gridRefusals[0];
  EXPECT_STREQ(w->team[3], "Route, 66");
  EXPECT_STREQ(w->team[4], "Spaced");
  EXPECT_NE(pool.read("SETUP.QVS").find("\nRoute, 66\nSpaced\n"), std::string::npos);

  auto bell = named;
  bell[9] = "Bell\a";
  pool.ui.gridAnswers.push_back(bell);
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_EQ(pool.ui.gridRefusals.size(), 1u);
  EXPECT_EQ(pool.ui.gridRefusals[0],
            "Line 10 holds a control character (code 7), which no team name may have.");

  ASSERT_EQ(pool.ui.grids.size(), 2u);
  std::string list = "\xEF\xBB\xBF";
  for (int i = 0; i < 64; ++i) list += "Pasted " + std::to_string(i) + "\r";
  std::string message;
  const std::vector<std::string> pasted = pool.ui.grids[0].paste(list, message);
  EXPECT_EQ(message, "");
  ASSERT_EQ(pasted.size(), 64u);
  EXPECT_EQ(pasted[0], "Pasted 0");
  EXPECT_EQ(pasted[63], "Pasted 63");
}

TEST_F(PoolCommands, APoolFolderIsOpenedAndRemembered) {
  const TDynamicMenu none = w->DynamicMenu(CM_POOLRECENT);
  EXPECT_TRUE(none.items.empty());
  EXPECT_EQ(none.empty, "No pool has been opened yet.");
  pool.write("next/SETUP.QVS", standard_setup());
  pool.ui.folderChoices.push_back(pool.path("next"));
  w->HandleCommand(CM_POOLOPEN);
  EXPECT_EQ(std::string(w->working_dir), pool.path("next"));
  pool.ui.folderChoices.push_back(pool.dir());
  w->HandleCommand(CM_POOLOPEN);
  EXPECT_EQ(pool.ui.settings["pools/recent"], pool.dir() + "\n" + pool.path("next") + "\n");

  // The Recent Pools submenu, built from the list as it opens.
  EXPECT_EQ(w->DynamicMenu(CM_POOLRECENT).items,
            (std::vector<std::string>{"&1 " + pool.dir(), "&2 " + pool.path("next")}));
  // Back to the other one through the submenu, after the unsaved question;
  // an index past the list does nothing.
  w->DynamicMenuChoice(CM_POOLRECENT, 2);
  EXPECT_EQ(std::string(w->working_dir), pool.dir());
  w->not_saved_data = 1;
  pool.ui.choices.push_back(1);  // Discard the edits
  w->DynamicMenuChoice(CM_POOLRECENT, 1);
  EXPECT_EQ(std::string(w->working_dir), pool.path("next"));
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_TRUE(pool.ui.choices.empty());
  w->HandleCommand(CM_POOLOPEN);  // a cancelled dialog changes nothing
  EXPECT_EQ(std::string(w->working_dir), pool.path("next"));
}

// A folder name with an ampersand shows it, not a mnemonic.
TEST_F(PoolCommands, TheRecentPoolsSubmenuShowsAmpersandsOfFolderNames) {
  pool.ui.settings["pools/recent"] = "/pools/R&D\n/pools/b\n";
  EXPECT_EQ(w->DynamicMenu(CM_POOLRECENT).items,
            (std::vector<std::string>{"&1 /pools/R&&D", "&2 /pools/b"}));
  EXPECT_TRUE(w->DynamicMenu(CM_POOLOPEN).items.empty());
}

TEST_F(PoolCommands, TeamsMayBeRenamedButNotMovedOnceThereAreEntries) {
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  auto renamed = std::vector<std::string>(w->team, w->team + 64);
  renamed[3] = "Renamed Three";
  pool.ui.gridAnswers.push_back(renamed);
  w->HandleCommand(CM_POOLTEAMS);
  EXPECT_STREQ(w->team[3], "Renamed Three");
  EXPECT_NE(pool.read("SETUP.QVS").find("Renamed Three\n"), std::string::npos);

  // A move is refused by the dialog itself, which stays open with every
  // edit as typed.
  auto moved = renamed;
  std::swap(moved[0], moved[1]);
  const std::string before = pool.read("SETUP.QVS");
  pool.ui.messages.clear();
  pool.ui.gridAnswers.push_back(moved);
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_EQ(pool.ui.gridRefusals.size(), 1u);
  EXPECT_NE(pool.ui.gridRefusals[0].find("\"Team00\" would move to another place"),
            std::string::npos)
      << pool.ui.gridRefusals[0];
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(pool.read("SETUP.QVS"), before);
}

TEST_F(PoolCommands, TeamsRenamedInAnotherWindowAreReadAgainNotWrittenBack) {
  TMyWindow other;  // a second window on the same pool
  std::vector<std::string> renamed(other.team, other.team + 64);
  renamed[3] = "Renamed Three";
  pool.ui.gridAnswers.push_back(renamed);
  other.HandleCommand(CM_POOLTEAMS);
  // What the first window's watch of the folder calls on a change.
  EXPECT_TRUE(w->reload_changed_setup());
  EXPECT_STREQ(w->team[3], "Renamed Three");
  EXPECT_FALSE(w->reload_changed_setup());

  // Unwatched (no word of the change), Pool/Teams still starts from the
  // file, and its OK keeps the other window's rename.
  renamed[5] = "Renamed Five";
  pool.ui.gridAnswers.push_back(renamed);
  other.HandleCommand(CM_POOLTEAMS);
  pool.ui.gridAnswers.push_back(std::nullopt);
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_FALSE(pool.ui.gridOffers.empty());
  EXPECT_EQ(pool.ui.gridOffers.back()[5], "Renamed Five");
  EXPECT_STREQ(w->team[5], "Renamed Five");
  EXPECT_TRUE(pool.ui.messages.empty());
}

// The teams dialog's words come from the window: the room a name has, the
// name its fields are sized for, the region name fields and the paste button.
TEST_F(PoolCommands, TheTeamsDialogIsGivenItsWordsByTheWindow) {
  pool.ui.gridAnswers.push_back(std::nullopt);
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_EQ(pool.ui.grids.size(), 1u);
  const TTextGrid& grid = pool.ui.grids[0];
  EXPECT_EQ(grid.room_note, "A name holds at most 19 bytes: a letter such as \u00e9 takes 2.");
  EXPECT_EQ(grid.widest_value, "Fairleigh Dickinson");
  EXPECT_EQ(grid.group_name_label, "Name");
  EXPECT_EQ(grid.group_name_hint, "name (optional)");
  EXPECT_EQ(grid.paste_label, "&Paste a list...");
  EXPECT_EQ(grid.paste_caption, "Paste a list");
  EXPECT_EQ(grid.paste_prompt,
            "One name a line in bracket order, or \"name,seed\" lines in any order.");
}

// The teams dialog's fields take what the setup file holds of a name, and
// the regions' names typed in it are kept in POOL.QVS and shown again.
TEST_F(PoolCommands, TeamFieldsHoldWhatTheFileHoldsAndRegionNamesAreKept) {
  std::vector<std::string> named(w->team, w->team + 64);
  named[0] = "Ga\u00ebls de Montr\u00e9al";  // 19 bytes, 17 letters
  pool.ui.gridAnswers.push_back(named);
  pool.ui.gridNameAnswers.push_back({" South", "East", "Est\u00e9", "Midwest"});
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_EQ(pool.ui.grids.size(), 1u);
  EXPECT_EQ(pool.ui.grids[0].field_bytes, 19u);
  EXPECT_TRUE(pool.ui.gridRefusals.empty()) << pool.ui.gridRefusals[0];
  EXPECT_STREQ(w->team[0], named[0].c_str());  // whole, nothing cut
  EXPECT_EQ(pool.read("POOL.QVS"), "regions = South, East, Est\u00e9, Midwest\n");

  pool.ui.gridAnswers.push_back(std::nullopt);
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_EQ(pool.ui.gridNameOffers.size(), 2u);
  EXPECT_EQ(pool.ui.gridNameOffers[1],
            (std::vector<std::string>{"South", "East", "Est\u00e9", "Midwest"}));

  // A comma would split a name in two: refused, the file as it was.
  pool.ui.gridAnswers.push_back(named);
  pool.ui.gridNameAnswers.push_back({"South", "East, North", "West", "Midwest"});
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_EQ(pool.ui.gridRefusals.size(), 1u);
  EXPECT_NE(pool.ui.gridRefusals[0].find("\"East, North\" holds a comma"), std::string::npos);
  EXPECT_EQ(pool.read("POOL.QVS"), "regions = South, East, Est\u00e9, Midwest\n");

  // A new pool keeps the names typed in its own folder.
  pool.ui.folderChoices.push_back(pool.path("next"));
  pool.ui.gridAnswers.push_back(teams("New "));
  pool.ui.gridNameAnswers.push_back({"A", "B", "C", "D"});
  w->HandleCommand(CM_POOLNEW);
  EXPECT_EQ(pool.read("next/POOL.QVS"), "regions = A, B, C, D\n");
}

// A typed folder that does not exist yet is offered to be made, with its
// parents; No makes nothing, a failure says why.
TEST_F(PoolCommands, NewPoolOffersToMakeAFolderThatDoesNotExist) {
  const std::string deep = pool.path("2027/office");
  pool.ui.folderChoices.push_back(deep);
  pool.ui.answers.push_back(IDNO);
  w->HandleCommand(CM_POOLNEW);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text,
            "The folder " + deep + " does not exist yet. Do you want to make it for the new pool?");
  EXPECT_EQ(pool.ui.messages[0].type & MB_TYPEMASK, unsigned{MB_YESNO});
  EXPECT_FALSE(pool.exists("2027"));
  EXPECT_TRUE(pool.ui.grids.empty());

  pool.ui.folderChoices.push_back(deep);
  pool.ui.answers.push_back(IDYES);
  pool.ui.gridAnswers.push_back(teams("New "));
  w->HandleCommand(CM_POOLNEW);
  EXPECT_TRUE(pool.exists("2027/office/SETUP.QVS"));
  EXPECT_EQ(std::string(w->working_dir), deep);

  // Under a file: it cannot be made.
  pool.write("plain", "x");
  pool.ui.Clear();
  pool.ui.folderChoices.push_back(pool.path("plain/pool"));
  pool.ui.answers.push_back(IDYES);
  w->HandleCommand(CM_POOLNEW);
  ASSERT_EQ(pool.ui.messages.size(), 2u);
  EXPECT_EQ(pool.ui.messages[1].text.rfind(
                "The folder could not be made: " + pool.path("plain/pool") + " (", 0),
            0u)
      << pool.ui.messages[1].text;
  EXPECT_EQ(pool.ui.grids.size(), 1u);  // only the pool made before
}

// A pasted list with bad lines names every one of them.
TEST_F(PoolCommands, APastedListReportsEveryBadLine) {
  pool.ui.gridAnswers.push_back(std::nullopt);
  w->HandleCommand(CM_POOLTEAMS);
  ASSERT_EQ(pool.ui.grids.size(), 1u);
  std::string list;
  for (int i = 0; i < 64; ++i) list += "Pasted " + std::to_string(i) + "\n";
  const struct {
    const char* bad[2];   // two lines made bad
    const char* said[2];  // what is said of each
  } cases[] = {
      {{"Pasted\a3",
        "Pasted\x1b"
        "40"},
       {"Line 4 holds a control character (code 7)",
        "Line 41 holds a control character (code 27)"}},
      {{"A name far too long to keep", "Pasted 7"},
       {"\"A name far too long to keep\" is longer", "\"Pasted 7\" is in the list twice"}},
  };
  for (const auto& c : cases) {
    std::string bad = list;
    bad.replace(bad.find("Pasted 3\n"), 8, c.bad[0]);
    bad.replace(bad.find("Pasted 40\n"), 9, c.bad[1]);
    std::string message;
    EXPECT_TRUE(pool.ui.grids[0].paste(bad, message).empty());
    for (const char* said : c.said) EXPECT_NE(message.find(said), std::string::npos) << message;
  }
}

TEST(PoolStart, AFolderWithoutAPoolOpensTheLastPoolOrOffersAChoice) {
  TestPool pool;
  std::filesystem::create_directory(pool.path("empty"));
  std::filesystem::create_directory(pool.path("last"));
  pool.write("last/SETUP.QVS", standard_setup());
  std::filesystem::current_path(pool.path("empty"));
  pool.ui.settings["pools/last"] = pool.path("last");
  choose_start_pool(false);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pool.path("last")));
  EXPECT_TRUE(pool.ui.choiceLog.empty());

  // No last pool: the choice, and the demo pool copied into a new folder.
  std::filesystem::current_path(pool.path("empty"));
  pool.ui.settings.clear();
  std::filesystem::create_directory(pool.path("demo"));
  pool.ui.choices.push_back(2);
  pool.ui.folderChoices.push_back(pool.path("demo"));
  choose_start_pool(false);
  ASSERT_EQ(pool.ui.choiceLog.size(), 1u);
  EXPECT_TRUE(pool.exists("demo/SETUP.QVS"));
  EXPECT_TRUE(pool.exists("demo/RESULT.QVR"));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pool.path("demo")));

  // A folder that holds a pool starts there, as it always has.
  pool.ui.choiceLog.clear();
  choose_start_pool(false);
  EXPECT_TRUE(pool.ui.choiceLog.empty());
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(pool.path("demo")));
}

}  // namespace
