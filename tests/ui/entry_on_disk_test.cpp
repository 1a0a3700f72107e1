// Saving an entry that another program changed, renamed or removed since the
// window loaded it: a second window's save in a process of its own, the
// changes a file can go through, and scoring runs that rename an oddly named
// entry between the open and the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "framework/message_box.h"
#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"

namespace {

constexpr unsigned kAskNoFirst = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
const char kZoe[] = "Zo\xc3\xab";
const char kAngstrom[] =
    "\xc3\x85ngstr\xc3\xb6m-N\xc3\xba\xc3\xb1"
    "ez";

class EntryOnDisk : public ::testing::Test {
 protected:
  EntryOnDisk() {
    pool.write("SETUP.QVS", standard_setup());
    first_team_bracket(picks);
    write_entry(pool, "ENTRY003.QVR", "ADAMS", "ANN", picks);
  }
  // A window of its own with the entry open.
  std::unique_ptr<TMyWindow> open(const char* name) {
    auto w = std::make_unique<TMyWindow>();
    char file[kFileNameSize];
    std::snprintf(file, sizeof file, "%s", name);
    EXPECT_EQ(w->OpenFile(file, 0, 101), 1);
    return w;
  }
  static void rename_contestant(TMyWindow& w, const char* first, const char* last) {
    std::snprintf(w.first_name, sizeof w.first_name, "%s", first);
    std::snprintf(w.last_name, sizeof w.last_name, "%s", last);
    w.not_saved_data = 1;
  }
  std::string last_name_in(const std::string& file) const { return lines_of(pool.read(file))[1]; }

  TestPool pool;
  TPicks picks;
};

TEST_F(EntryOnDisk, ASaveOverAnotherWindowsSaveAsksFirstNamingWhoIsOnDisk) {
  auto a = open("ENTRY003.QVR");
  // Window B, a process of its own, opens the same entry and saves it
  // renamed.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto b = open("ENTRY003.QVR");
    rename_contestant(*b, kZoe, kAngstrom);
    pool.ui.answers.push_back(IDYES);
    b->FileSave(0, 101);
    _exit(b->not_saved_data == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(last_name_in("ENTRY003.QVR"), kAngstrom);

  // A renames the contestant too and saves, Yes at the save's question: the
  // question that follows names what is on disk, and No (its safe answer,
  // and the batch driver's) keeps B's save.
  rename_contestant(*a, "ANN", "BAKER");
  pool.ui.Clear();
  pool.ui.answers.push_back(IDYES);
  a->FileSave(0, 101);
  ASSERT_EQ(pool.ui.messages.size(), 2u);
  EXPECT_EQ(pool.ui.messages[1].caption, "File Changed");
  EXPECT_EQ(pool.ui.messages[1].text,
            std::string("ENTRY003.QVR was changed by another program since it was loaded: it now "
                        "holds the entry of ") +
                kZoe + " " + kAngstrom + ". Do you want to save over it?");
  EXPECT_EQ(pool.ui.messages[1].type, kAskNoFirst);
  EXPECT_EQ(pool.ui.messages[1].answer, IDNO);
  EXPECT_EQ(last_name_in("ENTRY003.QVR"), kAngstrom);
  EXPECT_EQ(a->not_saved_data, 1);

  // Yes writes A's over it; the next save knows the file as A wrote it.
  pool.ui.Clear();
  pool.ui.answers = {IDYES, IDYES};
  a->FileSave(0, 101);
  EXPECT_EQ(last_name_in("ENTRY003.QVR"), "BAKER");
  EXPECT_EQ(a->not_saved_data, 0);
  pool.ui.Clear();
  pool.ui.answers.push_back(IDYES);
  a->not_saved_data = 1;
  a->FileSave(0, 101);
  EXPECT_EQ(pool.ui.messages.size(), 1u);  // the save's own question only
  EXPECT_EQ(a->not_saved_data, 0);
}

TEST_F(EntryOnDisk, WhatBecameOfTheFileDecidesWhereTheSaveGoes) {
  const struct {
    const char* what;
    std::function<void(const TestPool&, const TPicks&)> change;
    const char* question;  // after Yes at the save's question; "" for none
    const char* saved_to;  // when the question is not asked or answered Yes
  } cases[] = {
      {"nothing", [](const TestPool&, const TPicks&) {}, "", "ENTRY003.QVR"},
      {"saved again as it was",
       [](const TestPool& p, const TPicks& k) {
         write_entry(p, "ENTRY003.QVR", "ADAMS", "ANN", k);
       },
       "", "ENTRY003.QVR"},
      {"rewritten in place",
       [](const TestPool& p, const TPicks& k) {
         std::FILE* f = std::fopen(p.path("ENTRY003.QVR").c_str(), "r+");
         const std::string text = entry_file_text("ENTRY003.QVR", "COLE", "", k);
         std::fwrite(text.data(), 1, text.size(), f);
         std::fclose(f);
       },
       "ENTRY003.QVR was changed by another program since it was loaded: it now holds the entry "
       "of COLE. Do you want to save over it?",
       "ENTRY003.QVR"},
      {"no longer an entry",
       [](const TestPool& p, const TPicks&) { p.write("ENTRY003.QVR", "x\n"); },
       "ENTRY003.QVR was changed by another program since it was loaded, and no longer holds an "
       "entry. Do you want to save over it?",
       "ENTRY003.QVR"},
      {"removed",
       [](const TestPool& p, const TPicks&) { std::remove(p.path("ENTRY003.QVR").c_str()); },
       "ENTRY003.QVR is no longer in the pool folder: another program renamed or removed it since "
       "it was loaded. Do you want to save the entry under that name again?",
       "ENTRY003.QVR"},
      {"renamed",
       [](const TestPool& p, const TPicks&) {
         std::rename(p.path("ENTRY003.QVR").c_str(), p.path("ENTRY007.QVR").c_str());
       },
       "", "ENTRY007.QVR"},
      {"renamed, and a new file under the old name",
       [](const TestPool& p, const TPicks& k) {
         std::rename(p.path("ENTRY003.QVR").c_str(), p.path("ENTRY007.QVR").c_str());
         write_entry(p, "ENTRY003.QVR", "COLE", "CY", k);
       },
       "", "ENTRY007.QVR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int answer : {IDNO, IDYES}) {
      if (!c.question[0] && answer == IDNO) continue;
      TestPool inner;
      inner.write("SETUP.QVS", standard_setup());
      write_entry(inner, "ENTRY003.QVR", "ADAMS", "ANN", picks);
      auto w = std::make_unique<TMyWindow>();
      char file[kFileNameSize] = "ENTRY003.QVR";
      ASSERT_EQ(w->OpenFile(file, 0, 101), 1);
      c.change(inner, picks);
      const auto before = inner.files();
      const std::string old_bytes = inner.exists("ENTRY003.QVR") ? inner.read("ENTRY003.QVR") : "";
      rename_contestant(*w, "ANN", "BAKER");
      inner.ui.answers = {IDYES, answer};
      w->FileSave(0, 101);
      const auto& m = inner.ui.messages;
      ASSERT_FALSE(m.empty());
      EXPECT_EQ(m[0].text,
                std::string("Do you want to save the data using the file name ") + c.saved_to);
      if (c.question[0]) {
        ASSERT_GE(m.size(), 2u);
        EXPECT_EQ(m[1].text, c.question);
        EXPECT_EQ(m[1].type, kAskNoFirst);
      }
      if (answer == IDNO) {
        EXPECT_EQ(inner.files(), before);
        if (!old_bytes.empty()) EXPECT_EQ(inner.read("ENTRY003.QVR"), old_bytes);
        EXPECT_EQ(w->not_saved_data, 1);
        continue;
      }
      EXPECT_EQ(m.size(), c.question[0] ? 2u : 1u);
      EXPECT_EQ(w->not_saved_data, 0);
      EXPECT_EQ(lines_of(inner.read(c.saved_to))[0],
                std::string("QUORVANE DATA FILE ") + c.saved_to);
      EXPECT_EQ(lines_of(inner.read(c.saved_to))[1], "BAKER");
      EXPECT_STREQ(w->last_file_name, c.saved_to);
      if (std::strcmp(c.saved_to, "ENTRY003.QVR") != 0 && inner.exists("ENTRY003.QVR"))
        EXPECT_NE(lines_of(inner.read("ENTRY003.QVR"))[1], "BAKER");
    }
  }
}

TEST_F(EntryOnDisk, AnOddlyNamedEntryRenamedByAScoringRunIsSavedUnderItsNewName) {
  // Three real runs of the batch driver around a window that holds an oddly
  // named entry open and saves it after the first: the contestant is scored
  // once, with the new picks.
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  write_entry(pool, "ENTRYX.QVR", kAngstrom, kZoe, picks);
  auto w = open("ENTRYX.QVR");
  const TBatchRun first = run_batch_in(pool.dir(), "score");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_FALSE(pool.exists("ENTRYX.QVR"));
  ASSERT_TRUE(pool.exists("ENTRY000.QVR"));

  w->team_picks[0][0] = 1;  // the second team of the first game
  for (int r = 1; r < kRounds; ++r) w->team_picks[r][0] = -1;
  w->not_saved_data = 1;
  pool.ui.Clear();
  pool.ui.answers.push_back(IDYES);
  w->FileSave(0, 101);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text,
            "Do you want to save the data using the file name ENTRY000.QVR");
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_FALSE(pool.exists("ENTRYX.QVR"));
  EXPECT_STREQ(w->last_file_name, "ENTRY000.QVR");
  EXPECT_EQ(lines_of(pool.read("ENTRY000.QVR"))[4], "1");

  const TBatchRun second = run_batch_in(pool.dir(), "score");
  ASSERT_EQ(second.status, 0) << second.err;
  const std::vector<std::string> scored = lines_of(pool.read("SCORE.TXT"));
  EXPECT_EQ(scored.size(), 2u) << pool.read("SCORE.TXT");
  std::size_t shown = 0;
  for (const std::string& line : scored) shown += line.find(kAngstrom) != std::string::npos;
  EXPECT_EQ(shown, 1u) << pool.read("SCORE.TXT");
  EXPECT_EQ(pool.files(), (std::vector<std::string>{"ENTRY000.QVR", "ENTRY003.QVR", "FILES.LST",
                                                    "RESULT.QVR", "SCORE.TXT", "SETUP.QVS"}));
}

}  // namespace
