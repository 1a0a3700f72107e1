// The checks before an entry is saved: the names or picks of another entry,
// and missing picks, asked about with Save Anyway and Cancel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/message_box.h"
#include "sys/directory.h"
#include "ui/window_fixture.h"

namespace {

constexpr char kFirst[] = "Zoë";
constexpr char kLast[] = "Ångström-Núñez";

class SaveChecks : public WindowTest {
 protected:
  SaveChecks() {
    first_team_bracket(full);
    varied_bracket(other, 7);
    varied_bracket(mine, 8);
  }
  // The bracket shown: names and picks.
  void show(const char* first, const char* last, const TPicks& p) {
    std::snprintf(w().first_name, sizeof w().first_name, "%s", first);
    std::snprintf(w().last_name, sizeof w().last_name, "%s", last);
    std::memcpy(w().team_picks, p, sizeof w().team_picks);
  }
  TPicks full;
  TPicks other;
  TPicks mine;
};

TEST_F(SaveChecks, EachConcernIsToldAndCancelSavesNothing) {
  write_entry(pool, "ENTRY001.QVR", kLast, kFirst, other);
  write_entry(pool, "ENTRY002.QVR", "Hopper", "Grace", full);
  write_entry(pool, "ENTRY003.QVR", "Lovelace", "Ada", full);
  TPicks half;
  first_team_key(half, 3);  // 56 of 63 picks
  TPicks none;
  clear_picks(none);
  const struct {
    const char* name;
    const char* first;
    const char* last;
    const TPicks& picks;
    const char* text;
  } cases[] = {
      {"same names", kFirst, kLast, mine,
       "ENTRY001.QVR already holds an entry of Zoë Ångström-Núñez.\n"
       "Do you want to save it anyway?"},
      {"same picks", "Alan", "Turing", full,
       "Its picks are the same as those of ENTRY002.QVR and ENTRY003.QVR.\n"
       "Do you want to save it anyway?"},
      {"missing picks", "Alan", "Turing", half,
       "7 of its 63 games have no pick.\nDo you want to save it anyway?"},
      {"no picks", "Alan", "Turing", none, "It has no picks.\nDo you want to save it anyway?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pool.ui.choiceLog.clear();
    show(c.first, c.last, c.picks);
    w().CmFileSave();  // no answer queued: the box is closed, as Cancel
    ASSERT_EQ(pool.ui.choiceLog.size(), 1u);
    EXPECT_EQ(pool.ui.choiceLog[0], c.text);
    EXPECT_FALSE(pool.exists("ENTRY000.QVR"));
    EXPECT_TRUE(pool.ui.messages.empty());
  }
}

TEST_F(SaveChecks, SaveAnywaySavesAndAnEntryWithoutConcernsAsksNothing) {
  write_entry(pool, "ENTRY001.QVR", "Hopper", "Grace", full);
  show(kFirst, kLast, full);
  pool.ui.choices = {0};
  w().CmFileSave();
  EXPECT_EQ(pool.ui.choiceLog.size(), 1u);
  ASSERT_TRUE(pool.exists("ENTRY000.QVR"));

  // Loaded and saved over itself: its own file is no other entry.
  pool.ui.choiceLog.clear();
  pool.ui.answers = {IDYES};  // over ENTRY000.QVR
  std::memcpy(w().team_picks, mine, sizeof mine);
  w().CmFileSave();
  EXPECT_TRUE(pool.ui.choiceLog.empty());
  EXPECT_EQ(pool.ui.messages.back().text, "Data was saved in file >>ENTRY000.QVR<<");
}

// The pool's entries are looked at in the pool folder, wherever the current
// directory is, and never in a folder inside it.
TEST_F(SaveChecks, ThePoolFolderIsLookedAtNotTheCurrentDirectory) {
  write_entry(pool, "ENTRY001.QVR", kLast, kFirst, other);
  std::filesystem::create_directories(pool.path("inside"));
  write_entry(pool, "inside/ENTRY004.QVR", "Hopper", "Grace", mine);
  ASSERT_EQ(change_dir(pool.path("inside").c_str()), 1);
  show(kFirst, kLast, mine);
  w().CmFileSave();
  ASSERT_EQ(pool.ui.choiceLog.size(), 1u);
  EXPECT_EQ(pool.ui.choiceLog[0],
            "ENTRY001.QVR already holds an entry of Zoë Ångström-Núñez.\n"
            "Do you want to save it anyway?");
}

}  // namespace
