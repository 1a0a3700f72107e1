// Listing the entry files into FILES.LST, and giving every other spelling of
// an entry file name the next free regular name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/entry_names.h"
#include "framework/message_box.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "support/without_root.h"
#include "sys/directory.h"

namespace {

using Names = std::vector<std::string>;

// The text is made from the file's first name, so a renamed file still tells where it came from:
// ENTRY001.QVR holding "content of ENTRY5.QVR" must be the old ENTRY5.QVR.
std::string content_of(const std::string& name) {
  return "content of " + name + "\n";
}

struct ListCase {
  const char* what;
  Names files;       // made with content_of(name)
  // The search for a free number starts here: from 4 in an empty folder ENTRY.QVR becomes
  // ENTRY004.QVR, and from 5 with ENTRY005.QVR taken the odd file gets ENTRY006.QVR.
  int save_inx;      // file_save_inx before the listing
  Names listed;      // FILES.LST
  // Matched by index with the sorted odd names among the files, so both must have the same length.
  Names renamed_to;  // for each odd file, in name order: its new name
};

// The pool is declared before the window, so it exists when the window is made and is destroyed
// after it. Clearing the messages lets each test count only its own.
class EntryList : public ::testing::Test {
 protected:
  EntryList() {
    w = std::make_unique<TMyWindow>();  // no setup file: its message is not looked at
    pool.ui.Clear();
  }
  TestPool pool;
  std::unique_ptr<TMyWindow> w;
};

TEST_F(EntryList, TableOfDirectories) {
  const ListCase cases[] = {
      {"no entry files", {}, 0, {}, {}},
      {"regular names are listed unchanged",
       {"ENTRY002.QVR", "ENTRY001.QVR"},
       0,
       {"ENTRY001.QVR", "ENTRY002.QVR"},
       {}},
      {"a short number",
       {"ENTRY000.QVR", "ENTRY5.QVR"},
       0,
       {"ENTRY000.QVR", "ENTRY001.QVR"},
       {"ENTRY001.QVR"}},
      {"letters where the number goes", {"ENTRYABC.QVR"}, 0, {"ENTRY000.QVR"}, {"ENTRY000.QVR"}},
      {"no number at all", {"ENTRY.QVR"}, 4, {"ENTRY004.QVR"}, {"ENTRY004.QVR"}},
      {"small letters take the next free number, not their own",
       {"entry005.qvr"},
       0,
       {"ENTRY000.QVR"},
       {"ENTRY000.QVR"}},
      {"two spellings of one number never share it",
       {"ENTRY005.QVR", "entry005.qvr"},
       5,
       {"ENTRY005.QVR", "ENTRY006.QVR"},
       {"ENTRY006.QVR"}},
      {"mixed case and a short number",
       {"ENTRY000.QVR", "Entry7.QVR"},
       0,
       {"ENTRY000.QVR", "ENTRY001.QVR"},
       {"ENTRY001.QVR"}},
      {"a small extension", {"ENTRY042.qvr"}, 0, {"ENTRY000.QVR"}, {"ENTRY000.QVR"}},
      {"several odd names, numbers handed out in name order",
       {"ENTRY001.QVR", "ENTRY9.QVR", "ENTRYX.QVR", "entry1.qvr"},
       0,
       {"ENTRY000.QVR", "ENTRY001.QVR", "ENTRY002.QVR", "ENTRY003.QVR"},
       {"ENTRY000.QVR", "ENTRY002.QVR", "ENTRY003.QVR"}},
      {"other files are never listed",
       {"RESULT.QVR", "SETUP.QVS", "ENTRY001.TXT", "XENTRY01.QVR", "ENTRY0001.QVR",
        "ENTRY001.QVR.BAK", "SCORE.TXT"},
       0,
       {},
       {}},
  };
  // All cases share one pool and one window, so whatever a listing changes has to be set again for
  // each case.
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    // This also removes the FILES.LST of the case before, so finding one below proves that this
    // listing wrote it.
    for (const auto& f : pool.files()) std::filesystem::remove_all(pool.path(f));
    for (const auto& f : c.files) pool.write(f, content_of(f));
    // A listing that hands out numbers moves this index, so it cannot be carried over from the
    // case before.
    w->file_save_inx = static_cast<int16>(c.save_inx);
    pool.ui.Clear();
    w->get_list();
    EXPECT_TRUE(pool.ui.messages.empty());
    ASSERT_TRUE(pool.exists("FILES.LST"));
    EXPECT_EQ(lines_of(pool.read("FILES.LST")), c.listed);

    // Every odd file now carries its new name and its old content.
    Names odd;
    // The wildcard takes either case and fewer than three characters for the question marks, so
    // ENTRY.QVR and entry005.qvr match while ENTRY0001.QVR does not. What matches without being
    // regular is due for a rename.
    for (const auto& f : c.files)
      if (wildcard_match("ENTRY???.QVR", f.c_str()) && !is_regular_entry_name(f.c_str()))
        odd.push_back(f);
    // Byte order puts digits before capitals and capitals before small letters: with ENTRY001.QVR
    // taken, ENTRY9.QVR, ENTRYX.QVR and entry1.qvr get 000, 002 and 003.
    std::sort(odd.begin(), odd.end());
    ASSERT_EQ(odd.size(), c.renamed_to.size());
    for (std::size_t i = 0; i < odd.size(); ++i) {
      EXPECT_FALSE(pool.exists(odd[i])) << odd[i];
      EXPECT_EQ(pool.read(c.renamed_to[i]), content_of(odd[i])) << odd[i];
    }
    // Files that are not entry files are left as they are.
    for (const auto& f : c.files) {
      if (!wildcard_match("ENTRY???.QVR", f.c_str())) {
        EXPECT_EQ(pool.read(f), content_of(f)) << f;
      }
    }
  }
}

// Length alone does not make a name regular: ENTRY0000.QV and ENTRY000XQVR have the right twelve
// characters but fail on the place of the dot.
TEST_F(EntryList, TheRegularSpellingIsExact) {
  for (const char* name : {"ENTRY000.QVR", "ENTRY999.QVR", "ENTRY042.QVR"})
    EXPECT_TRUE(is_regular_entry_name(name)) << name;
  for (const char* name : {"entry000.qvr", "ENTRY000.qvr", "Entry000.QVR", "ENTRY00.QVR",
                           "ENTRYA00.QVR", "ENTRY0A0.QVR", "ENTRY00A.QVR", "ENTRY000.QV",
                           "ENTRY000QVR", "ENTRY0000.QV", "ENTRY000XQVR", ""})
    EXPECT_FALSE(is_regular_entry_name(name)) << name;
}

TEST_F(EntryList, DirectoriesAndSecondNamesOfAFileAreNeverListed) {
  pool.write("ENTRY001.QVR", "x\n");
  std::filesystem::create_directory(pool.path("ENTRY002.QVR"));
  std::filesystem::create_directory(pool.path("ENTRY9.QVR"));
  // The link targets are relative and resolve in the folder of the link, so both links lead to the
  // pool's own ENTRY001.QVR.
  std::filesystem::create_symlink("ENTRY001.QVR", pool.path("ENTRY003.QVR"));
  std::filesystem::create_symlink("ENTRY001.QVR", pool.path("ENTRY7.QVR"));
  w->get_list();
  EXPECT_EQ(lines_of(pool.read("FILES.LST")), Names{"ENTRY001.QVR"});
  EXPECT_TRUE(std::filesystem::is_directory(pool.path("ENTRY9.QVR")));
  EXPECT_TRUE(std::filesystem::is_symlink(pool.path("ENTRY7.QVR")));
  // The two messages are for the links, in name order; the directories are passed over without
  // one.
  ASSERT_EQ(pool.ui.messages.size(), 2u);
  EXPECT_EQ(
      pool.ui.messages[0].text,
      "The entry file >>ENTRY003.QVR<< is the same file as >>ENTRY001.QVR<< and was left out");
  EXPECT_EQ(pool.ui.messages[1].text,
            "The entry file >>ENTRY7.QVR<< is the same file as >>ENTRY001.QVR<< and was left out");
}

TEST_F(EntryList, TheSaveNumberStaysOnTheNumberHandedOut) {
  pool.write("ENTRY000.QVR", "a\n");
  pool.write("ENTRY5.QVR", "b\n");
  w->get_list();
  // ENTRY000.QVR is taken, so ENTRY5.QVR gets number 1. The index stays on 1 and does not move on
  // to 2.
  EXPECT_EQ(w->file_save_inx, 1);
  // A second listing finds nothing to rename and lists the same.
  const std::string first = pool.read("FILES.LST");
  w->get_list();
  EXPECT_EQ(pool.read("FILES.LST"), first);
}

// With all of 000 to 999 taken, the search for a free number for ENTRY5.QVR has to give up instead
// of reusing one.
TEST_F(EntryList, AFullSetOfNumbersEndsTheProgram) {
  for (int i = 0; i < 1000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    pool.write(name, "");
  }
  pool.write("ENTRY5.QVR", "odd\n");
  try {
    w->get_list();
    FAIL() << "the program went on";
  } catch (const ProgramEnded& e) {
    // The program ends with status 0 even after an error, so only the message tells what happened.
    EXPECT_EQ(e.status, 0);
  }
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages.back().text, "Too many files used!");
  EXPECT_EQ(pool.ui.messages.back().caption, "File Save Error");
  // The file that got no number keeps its old name and content.
  EXPECT_EQ(pool.read("ENTRY5.QVR"), "odd\n");
}

TEST_F(EntryList, AListThatCannotBeWrittenEndsTheProgram) {
  // A directory under the list's name cannot be opened for writing, not even by root, so this
  // needs no child process.
  std::filesystem::create_directory(pool.path("FILES.LST"));
  try {
    w->get_list();
    FAIL() << "the program went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 0);
  }
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Could not open the file name list file");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Error");
  EXPECT_EQ(pool.ui.messages[0].type, MB_OK | MB_ICONQUESTION);
}

// A rename that fails is reported with the file's name and the file is left
// out of the list. Root may rename in any folder, so the check runs in a
// child that has given up root for the nobody account, in a folder it may
// read but not change.
TEST_F(EntryList, AFailedRenameIsReportedAndLeftOut) {
  pool.write("ENTRY000.QVR", "kept\n");
  pool.write("Entry7.QVR", "odd\n");
  // The list is made beforehand and writable for everyone, because the child cannot create a file
  // in a read-only folder but can still write into an existing one.
  pool.write("FILES.LST", "");
  ASSERT_EQ(chmod(pool.path("FILES.LST").c_str(), 0666), 0);
  // Renaming needs write permission on the folder, not on the file, so this is what makes the
  // rename of Entry7.QVR fail.
  ASSERT_EQ(chmod(pool.dir().c_str(), 0555), 0);
  const TChildResult result = run_without_root([&] {
    // If the folder can still be written to, the rename would succeed and the checks would mean
    // nothing, so the test is skipped.
    if (access(".", W_OK) == 0) return kCannotArrange;
    w->get_list();
    // Failures are counted and returned, since the child's result is all that the parent judges.
    int failures = 0;
    // The list is written in place, which is told once.
    if (pool.ui.messages.size() != 2) ++failures;
    if (pool.ui.messages.size() == 2) {
      if (pool.ui.messages[0].caption != "Written in Place") ++failures;
      const auto& m = pool.ui.messages[1];
      if (m.text != "Could not rename the entry file >>Entry7.QVR<<") ++failures;
      if (m.caption != "File Error" || m.type != (MB_OK | MB_ICONEXCLAMATION)) ++failures;
    }
    if (pool.read("FILES.LST") != "ENTRY000.QVR\n") ++failures;
    // ENTRY001.QVR is the name the odd file would have received, as 000 is taken.
    if (!pool.exists("Entry7.QVR") || pool.exists("ENTRY001.QVR")) ++failures;
    return failures;
  });
  // Write permission comes back before the skip below can return from the test, so the folder is
  // not left read-only.
  chmod(pool.dir().c_str(), 0755);
  if (result == TChildResult::CannotArrange)
    GTEST_SKIP() << "no way to make the folder read-only here";
  EXPECT_EQ(result, TChildResult::Passed) << "failed checks";
}

}  // namespace
