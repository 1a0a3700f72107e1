/*
 * Checks what saving a bracket writes to disk and what it leaves in the window. Each test fills
 * the window's fields, queues any answer in pool.ui before the call that will ask for it, runs the
 * save, then compares file text, recorded boxes and the state in not_saved_data, file_was_loaded
 * and last_file_name. FileSave takes 100 as its first argument to write the key and 0 to write an
 * entry; with 101 as the second, an entry save shows no success box. The failure tests put a hook
 * into the writing steps and expect files and state to stay as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message_box.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "sys/directory.h"
#include "sys/file_output.h"

namespace {

class EntrySave : public ::testing::Test {
 protected:
  EntrySave() {
    pool.write("SETUP.QVS", standard_setup());
    w = std::make_unique<TMyWindow>();
    // Drops whatever building the window recorded, so messages[0] is the first box the test itself
    // causes.
    pool.ui.Clear();
  }
  void name_entry(const char* first, const char* last) {
    std::snprintf(w->first_name, sizeof w->first_name, "%s", first);
    std::snprintf(w->last_name, sizeof w->last_name, "%s", last);
    // Picks the second team of every first-round pair: game 5 is teams 10 and 11 and gets 11.
    for (int j = 0; j < 32; ++j) w->team_picks[0][j] = static_cast<int16>(2 * j + 1);
    // Game 3 of round 1 is played by the winners of games 6 and 7, here teams 13 and 15, so 15 is
    // consistent with the picks above.
    w->team_picks[1][3] = 15;
    // Set by hand because the fields are written directly; a good save must bring it to 0 and a
    // failed one must leave it at 1.
    w->not_saved_data = 1;
  }
  void touch(const std::string& name) { pool.write(name, "x\n"); }

  // Declared before the window, so it is built first and destroyed last: the window never outlives
  // its pool.
  TestPool pool;
  std::unique_ptr<TMyWindow> w;
};

TEST_F(EntrySave, WritesTheSeventyTwoLineFormat) {
  name_entry("JOHN", "SMITH");
  w->FileSave(0, 0);
  const std::string text = pool.read("ENTRY000.QVR");
  EXPECT_TRUE(text.starts_with("QUORVANE DATA FILE ENTRY000.QVR\nSMITH\nJOHN\nPICKS-32\n1\n3\n"))
      << text;
  // Three lines of header and names, six PICKS headings, and 32+16+8+4+2+1 = 63 picks make 72.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 72);
  EXPECT_EQ(text.find('\r'), std::string::npos);
  // An empty pick is written as -1, in game order, so the 15 of game 3 comes fourth under its
  // heading.
  EXPECT_NE(text.find("PICKS-16\n-1\n-1\n-1\n15\n-1\n"), std::string::npos);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Data was saved in file >>ENTRY000.QVR<<");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Saved OK");
  EXPECT_EQ(pool.ui.messages[0].type, 0u);
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_EQ(w->file_was_loaded, 1);
  EXPECT_STREQ(w->last_file_name, "ENTRY000.QVR");
}

TEST_F(EntrySave, RoundTripIsExact) {
  name_entry("JOHN", "SMITH");
  w->FileSave(0, 101);
  const std::string first = pool.read("ENTRY000.QVR");
  // Empties the picks first, so that the values checked below can only have come from the file.
  w->clear_team_picks();
  char name[20] = "ENTRY000.QVR";
  ASSERT_EQ(w->OpenFile(name, 0, 101), 1);
  EXPECT_STREQ(w->first_name, "JOHN");
  EXPECT_EQ(w->team_picks[0][5], 11);
  EXPECT_EQ(w->team_picks[1][3], 15);
  pool.ui.answers.push_back(IDYES);
  w->FileSave(0, 101);
  EXPECT_EQ(pool.ui.messages.at(0).text,
            "Do you want to save the data using the file name ENTRY000.QVR");
  EXPECT_EQ(pool.ui.messages.at(0).caption, "Save Method");
  EXPECT_EQ(pool.ui.messages.at(0).type, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(pool.read("ENTRY000.QVR"), first);
  EXPECT_FALSE(pool.exists("ENTRY001.QVR"));
}

TEST_F(EntrySave, TheGuessOfTheFinalsTotalIsKept) {
  name_entry("JOHN", "SMITH");
  w->FileSave(0, 101);
  // Added by hand after the 72 lines, since the first save had no guess to write; loading must
  // pick it up and the next save must put it back byte for byte.
  pool.write("ENTRY000.QVR", pool.read("ENTRY000.QVR") + "TIE-BREAK 143\n");
  const std::string with_guess = pool.read("ENTRY000.QVR");
  char name[20] = "ENTRY000.QVR";
  ASSERT_EQ(w->OpenFile(name, 0, 101), 1);
  EXPECT_EQ(w->tie_break, 143);
  pool.ui.answers.push_back(IDYES);
  w->FileSave(0, 101);
  EXPECT_EQ(pool.read("ENTRY000.QVR"), with_guess);
  // A contestant's bracket saved as the key takes no guess into it as the
  // real total; the key's own total is kept by its save; File/New forgets it.
  pool.ui.answers.push_back(IDYES);
  w->CmScoreSave();
  EXPECT_EQ(pool.read("RESULT.QVR").find("TIE-BREAK"), std::string::npos);
  pool.write("RESULT.QVR", pool.read("RESULT.QVR") + "TIE-BREAK 150\n");
  w->CmScoreLoad();
  EXPECT_EQ(w->tie_break, 150);
  w->not_saved_data = 1;
  pool.ui.answers.push_back(IDYES);
  w->CmScoreSave();
  EXPECT_NE(pool.read("RESULT.QVR").find("\nTIE-BREAK 150\n"), std::string::npos);
  w->CmFileNew();
  EXPECT_EQ(w->tie_break, kNoTieBreak);
}

// The cases depend on their order: Cancel must leave ENTRY000.QVR as the current name, from which
// No then moves on to the next free number, ENTRY001.QVR.
TEST_F(EntrySave, QuestionAnswers) {
  name_entry("JOHN", "SMITH");
  w->FileSave(0, 101);
  const struct {
    int answer;
    const char* expectNewFile;
  } cases[] = {{IDCANCEL, nullptr}, {IDNO, "ENTRY001.QVR"}};
  for (const auto& c : cases) {
    w->not_saved_data = 1;
    pool.ui.answers.push_back(c.answer);
    const auto before = pool.files();
    w->FileSave(0, 101);
    if (!c.expectNewFile) {
      EXPECT_EQ(pool.files(), before);
      EXPECT_EQ(w->not_saved_data, 1);
      EXPECT_STREQ(w->last_file_name, "ENTRY000.QVR");
    } else {
      EXPECT_TRUE(pool.exists(c.expectNewFile));
      EXPECT_STREQ(w->last_file_name, c.expectNewFile);
    }
  }
}

TEST_F(EntrySave, KeyBracketsNeverOverwriteTheKey) {
  // A first name equal to the marker, or a bracket last saved as the key,
  // is saved as a new entry without a question.
  touch("RESULT.QVR");
  name_entry("*** RESULT KEY ***", "");
  // With this flag and an entry's name in last_file_name a save asks its question, so the empty
  // message list at the end shows that the key cases skip it.
  w->file_was_loaded = 1;
  w->FileSave(0, 101);
  EXPECT_TRUE(pool.exists("ENTRY000.QVR"));
  name_entry("JOHN", "SMITH");
  std::snprintf(w->last_file_name, sizeof w->last_file_name, "RESULT.QVR");
  w->file_was_loaded = 1;
  w->FileSave(0, 101);
  EXPECT_TRUE(pool.exists("ENTRY001.QVR"));
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(pool.read("RESULT.QVR"), "x\n");
}

// A key save clears file_was_loaded but leaves last_file_name at the entry's name, unlike an entry
// save, which sets both. The empty last name still takes its own line in the file.
TEST_F(EntrySave, KeySave) {
  name_entry("*** RESULT KEY ***", "");
  std::snprintf(w->last_file_name, sizeof w->last_file_name, "ENTRY004.QVR");
  w->file_was_loaded = 1;
  w->FileSave(100, 0);
  EXPECT_TRUE(pool.read("RESULT.QVR")
                  .starts_with("QUORVANE DATA FILE RESULT.QVR\n\n*** RESULT KEY ***\nPICKS-32\n"));
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Game results were saved in file >>RESULT.QVR<<");
  EXPECT_EQ(w->file_was_loaded, 0);
  EXPECT_STREQ(w->last_file_name, "ENTRY004.QVR");
  EXPECT_EQ(w->not_saved_data, 0);
}

// The search starts at file_save_inx, takes the first number not in use and wraps from 999 to 000.
// Starting at 998 with 998 and 999 taken gives ENTRY000.QVR; starting at 0 with 000, 001 and 003
// taken gives the gap, 002.
TEST_F(EntrySave, NextFreeNumber) {
  const struct {
    std::vector<std::string> present;
    int16 start;
    const char* want;
  } cases[] = {
      {{}, 0, "ENTRY000.QVR"},
      {{"ENTRY000.QVR", "ENTRY001.QVR", "ENTRY002.QVR", "ENTRY003.QVR", "ENTRY004.QVR"},
       0,
       "ENTRY005.QVR"},
      {{"ENTRY000.QVR", "ENTRY001.QVR", "ENTRY003.QVR"}, 0, "ENTRY002.QVR"},
      {{"ENTRY998.QVR", "ENTRY999.QVR"}, 998, "ENTRY000.QVR"},
      {{"ENTRY002.QVR"}, 3, "ENTRY003.QVR"},  // a gap behind the search waits for the wrap
  };
  for (const auto& c : cases) {
    // A new pool and window for each case, so files of one case cannot hold numbers in the next.
    TestPool inner;
    for (const auto& f : c.present) inner.write(f, "x\n");
    TMyWindow win;
    win.file_save_inx = c.start;
    // Twelve characters of ENTRYnnn.QVR and the terminating null.
    char out[13];
    ASSERT_EQ(win.set_next_file_inx(out), 1);
    EXPECT_STREQ(out, c.want);
  }
}

TEST_F(EntrySave, AnythingOfTheNameIsTaken) {
  // An entry the program cannot read, a directory or a dangling link still
  // holds its number: a save must never replace it.
  mkdir(pool.path("ENTRY000.QVR").c_str(), 0755);
  // A check that follows links, such as stat, would report this name as missing, so the lookup has
  // to see the link itself.
  symlink("nowhere", pool.path("ENTRY001.QVR").c_str());
  char out[13];
  ASSERT_EQ(w->set_next_file_inx(out), 1);
  EXPECT_STREQ(out, "ENTRY002.QVR");
}

// Numbers 000 to 999 are all in use, so the search comes round without a result. The save ends
// with one box and no exception, and the bracket stays in the window, still marked unsaved.
TEST_F(EntrySave, AllNamesTakenCancelsTheSave) {
  char name[16];
  for (int i = 0; i < 1000; ++i) {
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    touch(name);
  }
  name_entry("JOHN", "SMITH");
  const auto before = pool.files();
  EXPECT_NO_THROW(w->FileSave(0, 0));
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Too many files used!");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Save Error");
  EXPECT_EQ(pool.ui.messages[0].type, 0u);
  EXPECT_EQ(pool.files(), before);
  EXPECT_EQ(w->not_saved_data, 1);
  EXPECT_STREQ(w->first_name, "JOHN");
  EXPECT_EQ(w->team_picks[1][3], 15);
}

TEST_F(EntrySave, SavesGoToTheWorkingDirectory) {
  mkdir(pool.path("elsewhere").c_str(), 0755);
  // A bare file name would now resolve inside elsewhere; the save is expected in the pool's own
  // folder all the same.
  ASSERT_EQ(change_dir("elsewhere"), 1);
  name_entry("JOHN", "SMITH");
  w->FileSave(0, 101);
  EXPECT_TRUE(pool.exists("ENTRY000.QVR"));
  EXPECT_FALSE(pool.exists("elsewhere/ENTRY000.QVR"));
}

// Every step of a save can fail; the old file must survive each one whole.
TEST_F(EntrySave, FailedWritesKeepTheOldFileAndTheState) {
  name_entry("JOHN", "SMITH");
  w->FileSave(0, 101);
  const std::string old = pool.read("ENTRY000.QVR");
  const TWriteStep steps[] = {TWriteStep::Open, TWriteStep::Write, TWriteStep::Flush,
                              TWriteStep::Close, TWriteStep::Rename};
  for (TWriteStep step : steps) {
    for (int err : {ENOSPC, EIO}) {
      for (int nth : {1, 20}) {
        // Only writes are also failed at the 20th call, when part of the new text has already gone
        // out; the other steps are tried at their first call only.
        if (step != TWriteStep::Write && nth != 1) continue;
        int seen = 0;
        // The count goes up only for the step under test, because && stops at any other; with nth
        // 20, nineteen writes pass and the next returns err.
        set_write_fault_hook(
            [&](TWriteStep s, const char*) { return s == step && ++seen == nth ? err : 0; });
        // A different name from the saved one, so any new text reaching the old file would show.
        // It also sets the unsaved mark again.
        name_entry("JANE", "DOE");
        w->file_was_loaded = 1;
        pool.ui.Clear();
        pool.ui.answers.push_back(IDYES);
        w->FileSave(0, 0);
        // The hook refers to locals of this pass, such as seen, so it must be gone before they
        // are.
        set_write_fault_hook(nullptr);
        const std::string context =
            "step " + std::to_string(static_cast<int>(step)) + " nth " + std::to_string(nth);
        EXPECT_EQ(pool.read("ENTRY000.QVR"), old) << context;
        // The exact list also proves that no partly written file is left beside the old one.
        EXPECT_EQ(pool.files(), (std::vector<std::string>{"ENTRY000.QVR", "SETUP.QVS"})) << context;
        // The first box is the question answered with Yes, the second is the error.
        ASSERT_EQ(pool.ui.messages.size(), 2u) << context;
        EXPECT_EQ(pool.ui.messages[1].text,
                  step == TWriteStep::Open ? "Could not open the output file >>ENTRY000.QVR<<"
                                           : "Could not write the output file >>ENTRY000.QVR<<")
            << context;
        EXPECT_EQ(pool.ui.messages[1].caption, "File Error");
        EXPECT_EQ(pool.ui.messages[1].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(w->not_saved_data, 1) << context;
        EXPECT_EQ(w->file_was_loaded, 1) << context;
        EXPECT_STREQ(w->last_file_name, "ENTRY000.QVR");
      }
    }
  }
}

// The counterpart of KeySave: file_was_loaded drops to 0 only when the key really was written, so
// here it must stay 1.
TEST_F(EntrySave, FailedKeySaveLeavesTheFlags) {
  pool.write("RESULT.QVR", "old key\n");
  name_entry("*** RESULT KEY ***", "");
  w->file_was_loaded = 1;
  // The old key is kept in the history; the key itself fails.
  set_write_fault_hook([](TWriteStep s, const char* name) {
    // Matches on the end of the name, so renames of files with other endings go through and only
    // the key's own is refused.
    return s == TWriteStep::Rename && std::string_view(name).ends_with("RESULT.QVR") ? EIO : 0;
  });
  w->FileSave(100, 0);
  set_write_fault_hook(nullptr);
  EXPECT_EQ(pool.read("RESULT.QVR"), "old key\n");
  EXPECT_EQ(w->file_was_loaded, 1);
  EXPECT_EQ(w->not_saved_data, 1);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Could not write the output file >>RESULT.QVR<<");
}

}  // namespace
