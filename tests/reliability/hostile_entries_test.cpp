// Things in a pool folder that are not good entry files: a directory, links,
// a pipe, an unreadable file, a file of hundreds of megabytes, binary garbage
// and names with bytes outside ASCII. The scoring run and File/Open never hang
// or crash; they skip what is no regular file and report what they cannot read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "reliability/hostile_pool.h"
#include "support/batch_run.h"
#include "support/without_root.h"

namespace {

using HostileEntries = HostilePool;

TEST_F(HostileEntries, DirectoryNamedLikeAnEntry) {
  write_pool_files();
  ASSERT_EQ(mkdir(pool.path("ENTRY001.QVR").c_str(), 0755), 0);
  pool.write("ENTRY001.QVR/inside.txt", "kept\n");
  ASSERT_EQ(mkdir(pool.path("entry7.qvr").c_str(), 0755), 0);  // an odd name, not renamed
  w = std::make_unique<TMyWindow>();

  ASSERT_TRUE(run_scoring());
  EXPECT_EQ(w->scoring_done, 1);
  EXPECT_EQ(pool.read("FILES.LST"), "ENTRY000.QVR\n");
  EXPECT_EQ(lines_of("SCORE.TXT"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(pool.path("entry7.qvr")));

  open_via_dialog(pool.path("ENTRY001.QVR"));
  EXPECT_TRUE(shown("Could not open up the input file >>" + pool.path("ENTRY001.QVR") + "<<"));

  // A new entry does not take the directory's number.
  std::snprintf(w->first_name, sizeof w->first_name, "%s", "NEW");
  w->file_was_loaded = 0;
  w->FileSave(0, 101);
  EXPECT_TRUE(pool.exists("ENTRY002.QVR"));
  EXPECT_EQ(pool.read("ENTRY001.QVR/inside.txt"), "kept\n");
}

// A link to an entry file is the entry it leads to, as File/Open finds it; a
// link that leads to no entry file, or to one found already, is reported by
// name and left out, never silently.
TEST_F(HostileEntries, LinksNamedLikeEntries) {
  write_pool_files();
  write_outside("far.qvr", good_entry("FAR", "AWAY"));
  write_outside("odd.qvr", good_entry("ODD", "LINK"));
  ASSERT_EQ(mkdir(pool.path("sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink("ENTRY000.QVR", pool.path("ENTRY001.QVR").c_str()), 0);  // a file here
  ASSERT_EQ(symlink("sub", pool.path("ENTRY002.QVR").c_str()), 0);           // a directory
  ASSERT_EQ(symlink("nothing-here", pool.path("ENTRY003.QVR").c_str()), 0);  // dangling
  ASSERT_EQ(symlink(outside("far.qvr").c_str(), pool.path("ENTRY004.QVR").c_str()), 0);
  ASSERT_EQ(symlink(outside("far.qvr").c_str(), pool.path("ENTRY006.QVR").c_str()), 0);
  ASSERT_EQ(symlink(outside("odd.qvr").c_str(), pool.path("entry5.qvr").c_str()), 0);
  w = std::make_unique<TMyWindow>();

  ASSERT_TRUE(run_scoring());
  // The odd name is given a regular one: the link moves, what it leads to stays.
  EXPECT_EQ(pool.read("FILES.LST"), "ENTRY000.QVR\nENTRY004.QVR\nENTRY005.QVR\n");
  EXPECT_EQ(lines_of("SCORE.TXT"), 3);
  EXPECT_NE(pool.read("SCORE.TXT").find("FAR"), std::string::npos);
  EXPECT_NE(pool.read("SCORE.TXT").find("ODD"), std::string::npos);
  char target[512] = {};
  ASSERT_GT(readlink(pool.path("ENTRY005.QVR").c_str(), target, sizeof target - 1), 0);
  EXPECT_EQ(std::string(target), outside("odd.qvr"));
  EXPECT_EQ(read_outside("odd.qvr"), good_entry("ODD", "LINK"));
  for (const char* text :
       {"The entry file >>ENTRY001.QVR<< is the same file as >>ENTRY000.QVR<< and was left out",
        "The entry file >>ENTRY002.QVR<< is a link to a folder or a device, not a file, and "
        "was left out",
        "The entry file >>ENTRY003.QVR<< is a link to nothing and was left out",
        "The entry file >>ENTRY006.QVR<< is the same file as >>ENTRY004.QVR<< and was left out"})
    EXPECT_TRUE(shown(text)) << text;
  EXPECT_EQ(pool.ui.messages.size(), 4u);

  // A new entry takes none of the linked names, the dangling one included.
  std::snprintf(w->first_name, sizeof w->first_name, "%s", "NEW");
  w->file_was_loaded = 0;
  w->FileSave(0, 101);
  EXPECT_TRUE(pool.exists("ENTRY007.QVR"));
  EXPECT_FALSE(pool.exists("nothing-here"));

  // File/Open of the dangling link says so.
  open_via_dialog(pool.path("ENTRY003.QVR"));
  EXPECT_TRUE(shown("Could not open up the input file >>" + pool.path("ENTRY003.QVR") + "<<"));
}

// Every command that gathers the entries counts a linked one, and names one
// it leaves out, failing.
TEST_F(HostileEntries, BatchCommandsCountALinkedEntry) {
  write_pool_files();
  write_key_with_final_open();
  write_outside("far.qvr", good_entry("FAR", "AWAY"));
  ASSERT_EQ(symlink(outside("far.qvr").c_str(), pool.path("ENTRY005.QVR").c_str()), 0);
  const struct {
    const char* args;
    const char* output;
  } commands[] = {{"score", "SCORE.TXT"},
                  {"chances", "CHANCES.TXT"},
                  {"print-score --text standings.txt", "standings.txt"}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.args);
    const TBatchRun r = run_batch_in(pool.dir(), c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(pool.read(c.output).find("FAR"), std::string::npos);
  }
  ASSERT_EQ(symlink("nothing-here", pool.path("ENTRY007.QVR").c_str()), 0);
  for (const auto& c : commands) {
    SCOPED_TRACE(c.args);
    const TBatchRun r = run_batch_in(pool.dir(), c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ENTRY007.QVR: File Error: The entry file >>ENTRY007.QVR<< is a link to "
                         "nothing and was left out\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(pool.read(c.output).find("FAR"), std::string::npos);
  }
}

// Saving under the name of a link replaces the link with the saved file; the
// file the link pointed at, outside the folder, is never written.
TEST_F(HostileEntries, SaveToALinkedNameDoesNotWriteThroughTheLink) {
  write_pool_files();
  write_outside("far.qvr", good_entry("FAR", "AWAY"));
  write_outside("far-key.qvr", "someone else's key\n");
  ASSERT_EQ(symlink(outside("far.qvr").c_str(), pool.path("ENTRY004.QVR").c_str()), 0);
  std::remove(pool.path("RESULT.QVR").c_str());
  ASSERT_EQ(symlink(outside("far-key.qvr").c_str(), pool.path("RESULT.QVR").c_str()), 0);
  w = std::make_unique<TMyWindow>();

  // Reading through the link is fine: the operator chose the file.
  open_via_dialog(pool.path("ENTRY004.QVR"));
  ASSERT_STREQ(w->last_name, "FAR");
  std::snprintf(w->first_name, sizeof w->first_name, "%s", "CHANGED");
  pool.ui.Clear();
  pool.ui.answers.push_back(IDYES);
  w->FileSave(0, 0);
  EXPECT_EQ(pool.ui.messages.back().text, "Data was saved in file >>ENTRY004.QVR<<");
  EXPECT_EQ(read_outside("far.qvr"), good_entry("FAR", "AWAY"));
  struct stat st;
  ASSERT_EQ(lstat(pool.path("ENTRY004.QVR").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_NE(pool.read("ENTRY004.QVR").find("CHANGED"), std::string::npos);

  w->FileSave(100, 101);
  EXPECT_EQ(read_outside("far-key.qvr"), "someone else's key\n");
  ASSERT_EQ(lstat(pool.path("RESULT.QVR").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(HostileEntries, NamedPipesNeverBlock) {
  write_pool_files();
  ASSERT_EQ(mkfifo(pool.path("ENTRY003.QVR").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(pool.path("entry8.qvr").c_str(), 0644), 0);
  w = std::make_unique<TMyWindow>();

  ASSERT_TRUE(run_scoring());
  EXPECT_EQ(pool.read("FILES.LST"), "ENTRY000.QVR\n");
  EXPECT_EQ(lines_of("SCORE.TXT"), 1);
  EXPECT_TRUE(pool.exists("entry8.qvr"));

  open_via_dialog(pool.path("ENTRY003.QVR"));
  EXPECT_TRUE(shown("Could not open up the input file >>" + pool.path("ENTRY003.QVR") + "<<"));
}

TEST_F(HostileEntries, NamedPipesInPlaceOfTheSetupFileAndTheKey) {
  write_pool_files();
  std::remove(pool.path("SETUP.QVS").c_str());
  std::remove(pool.path("RESULT.QVR").c_str());
  ASSERT_EQ(mkfifo(pool.path("SETUP.QVS").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(pool.path("RESULT.QVR").c_str(), 0644), 0);
  w = std::make_unique<TMyWindow>();
  EXPECT_TRUE(shown("Unable to open file SETUP.QVS"));

  EXPECT_TRUE(run_scoring());
  EXPECT_TRUE(shown("No result file found (RESULT.QVR)"));
  EXPECT_TRUE(shown("Could not open the results file"));
  EXPECT_EQ(w->scoring_done, 0);
}

// Run as root, a file without read permission is still readable, so the check
// runs in a child process that has given up root for the nobody account.
TEST_F(HostileEntries, UnreadableEntryIsReportedAndSkipped) {
  write_pool_files();
  pool.write("ENTRY001.QVR", good_entry("LOCKED", "OUT"));
  ASSERT_EQ(chmod(pool.path("ENTRY001.QVR").c_str(), 0), 0);
  ASSERT_EQ(chmod(pool.dir().c_str(), 0777), 0);

  const TChildResult result = run_without_root([&] {
    if (access("ENTRY001.QVR", R_OK) == 0) return kCannotArrange;
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
      if (!ok) {
        std::fprintf(stderr, "unreadable entry: %s\n", what);
        ++failures;
      }
    };
    w = std::make_unique<TMyWindow>();
    check(run_scoring(), "the run got to its end");
    check(shown("Could not open up the input file >>ENTRY001.QVR<<"), "the entry was reported");
    check(lines_of("SCORE.TXT") == 1, "the other entry was scored");
    open_via_dialog(pool.path("ENTRY001.QVR"));
    check(shown("Could not open up the input file >>" + pool.path("ENTRY001.QVR") + "<<"),
          "File/Open reported it");
    return failures;
  });
  if (result == TChildResult::CannotArrange)
    GTEST_SKIP() << "no way to make a file unreadable here";
  EXPECT_EQ(result, TChildResult::Passed);
}

// Files of 400 MB, made sparse so the test is quick: the loader reads what it
// needs and stops, whether the file starts with a good entry or with nothing.
TEST_F(HostileEntries, HugeEntryFilesAreNotReadWhole) {
  constexpr off_t kHuge = 400LL * 1024 * 1024;
  write_pool_files();
  pool.write("ENTRY001.QVR", good_entry("BIG", "FILE"));
  pool.write("ENTRY002.QVR", "");
  for (const char* name : {"ENTRY001.QVR", "ENTRY002.QVR"}) {
    const int fd = open(pool.path(name).c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, kHuge), 0);
    close(fd);
  }
  w = std::make_unique<TMyWindow>();

  const long long before = bytes_read_so_far();
  char name[20] = "ENTRY001.QVR";
  EXPECT_EQ(w->OpenFile(name, 0, 101), 1);
  EXPECT_STREQ(w->last_name, "BIG");
  std::snprintf(name, sizeof name, "%s", "ENTRY002.QVR");
  pool.ui.Clear();
  EXPECT_EQ(w->OpenFile(name, 0, 101), 0);
  EXPECT_TRUE(shown("File format error found while reading ENTRY002.QVR"));

  ASSERT_TRUE(run_scoring());
  EXPECT_TRUE(shown("File format error found while reading ENTRY002.QVR"));
  EXPECT_EQ(lines_of("SCORE.TXT"), 2);
  const long long read = bytes_read_so_far() - before;
  EXPECT_LT(read, 4LL * 1024 * 1024) << "bytes read: " << read;
}

TEST_F(HostileEntries, BinaryGarbageIsReportedAndSkipped) {
  write_pool_files();
  std::mt19937 rng(20240601);
  std::string garbage(64 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  pool.write("ENTRY001.QVR", garbage);
  // A good bracket whose names are bytes of every kind.
  std::string odd_last = "\x01\x7f\x80\xff\xe9\t\r name";
  pool.write("ENTRY002.QVR", good_entry(odd_last, std::string("\xc3\xa9\xc3\xa8", 4)));
  pool.write("ENTRY003.QVR", std::string(200, '\n'));
  w = std::make_unique<TMyWindow>();

  ASSERT_TRUE(run_scoring());
  EXPECT_EQ(w->scoring_done, 1);
  int file_errors = 0;
  for (const auto& m : pool.ui.messages) file_errors += m.caption == "File Error";
  EXPECT_EQ(file_errors, 2);
  const std::string score = pool.read("SCORE.TXT");
  EXPECT_EQ(lines_of("SCORE.TXT"), 2);
  // Every standings line keeps its width, whatever bytes the names hold.
  std::size_t start = 0;
  for (std::size_t nl; (nl = score.find('\n', start)) != std::string::npos; start = nl + 1)
    EXPECT_EQ(nl - start, 90u);
}

TEST_F(HostileEntries, GarbageSetupFileAndKey) {
  std::mt19937 rng(7);
  std::string garbage(5000, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  write_pool_files();
  pool.write("SETUP.QVS", garbage);
  pool.write("RESULT.QVR", garbage);
  w = std::make_unique<TMyWindow>();
  for (const auto& team : w->team) EXPECT_LT(std::strlen(team), 20u);
  EXPECT_FALSE(run_scoring() && w->scoring_done == 1);
  EXPECT_TRUE(shown("Could not open the results file"));
}

TEST_F(HostileEntries, NamesWithBytesOutsideAscii) {
  write_pool_files();
  const std::string latin1 = "ENTRY\xe9.QVR";           // a Latin-1 byte
  const std::string utf8 = "ENTRY\xc3\xa9.QVR";         // two bytes of one character
  const std::string three = "ENTRY\xff\xfe\xfd.QVR";    // twelve bytes, no digits
  const std::string not_entry = "\xc3\x89NTRY001.QVR";  // no entry name at all
  pool.write(latin1, good_entry("LATIN", "ONE"));
  pool.write(utf8, good_entry("UTF", "EIGHT"));
  pool.write(three, good_entry("THREE", "BYTES"));
  pool.write(not_entry, good_entry("NOT", "LISTED"));
  w = std::make_unique<TMyWindow>();

  // File/Open takes the name as it is.
  open_via_dialog(pool.path(utf8));
  EXPECT_STREQ(w->last_name, "UTF");
  EXPECT_EQ(pool.ui.messages.at(0).text, "Data was read from file >>" + pool.path(utf8) + "<<");

  ASSERT_TRUE(run_scoring());
  // Each odd name got a number of its own; the contents moved with them.
  EXPECT_EQ(pool.read("FILES.LST"), "ENTRY000.QVR\nENTRY001.QVR\nENTRY002.QVR\nENTRY003.QVR\n");
  EXPECT_FALSE(pool.exists(latin1));
  EXPECT_FALSE(pool.exists(utf8));
  EXPECT_FALSE(pool.exists(three));
  EXPECT_TRUE(pool.exists(not_entry));
  EXPECT_EQ(lines_of("SCORE.TXT"), 4);
  std::string lasts;
  for (const char* n : {"ENTRY001.QVR", "ENTRY002.QVR", "ENTRY003.QVR"})
    lasts += pool.read(n).substr(pool.read(n).find('\n') + 1, 3) + " ";
  EXPECT_NE(lasts.find("LAT"), std::string::npos);
  EXPECT_NE(lasts.find("UTF"), std::string::npos);
  EXPECT_NE(lasts.find("THR"), std::string::npos);
}

}  // namespace
