// A folder that takes no new file while its files may be written (a shared
// folder of another owner): its files are written over where they are, and
// still never half way. A save killed at its write leaves the old entry, a
// full disk leaves the old standings, a write that fails after it began puts
// the old bytes back; the operator is told once that the folder is written
// in place. Root writes anywhere, so each check runs in a child process that
// has given up root.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/file_names.h"
#include "framework/message_box.h"
#include "reliability/mounted_image.h"
#include "reliability/races.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "support/without_root.h"
#include "sys/file_output.h"

namespace {

int count_in_place_notes(const TestPool& pool) {
  int n = 0;
  for (const auto& m : pool.ui.messages) n += m.caption == "Written in Place";
  return n;
}

void expect_passed(TChildResult result) {
  if (result == TChildResult::CannotArrange)
    GTEST_SKIP() << "no user here whom a read-only folder stops";
  EXPECT_EQ(result, TChildResult::Passed) << "failed checks (see above)";
}

TEST(InPlaceWrites, ASaveKilledAtItsWriteLeavesTheEntry) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY002.QVR", "OLD", "ENTRY", p);
  const std::string old_entry = pool.read("ENTRY002.QVR");
  ASSERT_EQ(chmod(pool.path("ENTRY002.QVR").c_str(), 0666), 0);
  ASSERT_EQ(chmod(pool.dir().c_str(), 0555), 0);
  const TChildResult result = run_without_root([&] {
    if (access(".", W_OK) == 0) return kCannotArrange;
    TMyWindow w;
    prepare_new_entry(w, "NEW");
    w.file_was_loaded = 1;
    std::snprintf(w.last_file_name, sizeof w.last_file_name, "%s", "ENTRY002.QVR");
    pool.ui.answers.push_back(IDYES);
    const auto statuses = run_together({[&] {
      set_write_fault_hook([](TWriteStep step, const char* name) {
        if (step == TWriteStep::Write && std::string(name) == "ENTRY002.QVR")
          kill(getpid(), SIGKILL);
        return 0;
      });
      w.FileSave(0, ALG_QUIET);
      return 0;
    }});
    int failures = 0;
    if (statuses != std::vector<int>{-1}) ++failures;  // killed
    if (pool.read("ENTRY002.QVR") != old_entry) ++failures;
    // Saved for real, it is written where it is, and said so once.
    w.FileSave(0, ALG_QUIET);
    if (pool.read("ENTRY002.QVR").find("NEW") == std::string::npos) ++failures;
    w.FileSave(0, ALG_QUIET);
    if (count_in_place_notes(pool) != 1) ++failures;
    return failures;
  });
  chmod(pool.dir().c_str(), 0755);
  expect_passed(result);
}

TEST(InPlaceWrites, AFullDiskLeavesTheStandings) {
  TMountedImage disk(TImageKind::Tmpfs);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  TestPool pool;  // the scripted user; the pool itself is on the small disk
  ASSERT_EQ(chdir(disk.dir().c_str()), 0);
  const auto put = [&](const std::string& name, const std::string& text) {
    std::FILE* fh = std::fopen(disk.path(name).c_str(), "wb");
    ASSERT_NE(fh, nullptr);
    std::fwrite(text.data(), 1, text.size(), fh);
    std::fclose(fh);
  };
  put("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_key(p, 1);
  put("RESULT.QVR", key_file_text(p));
  for (int i = 0; i < 60; ++i) {
    varied_bracket(p, static_cast<unsigned>(i));
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    put(name, entry_file_text(name, "LAST" + std::to_string(i), "FIRST", p));
  }
  {
    TMyWindow w;
    w.CmScoreBegin();
    ASSERT_EQ(w.scoring_done, 1);
  }
  const std::string old_score = "OLD STANDINGS\n";
  put("SCORE.TXT", old_score);
  for (const char* f : {"FILES.LST", "NME_FLS.LST", "SCORE.TXT", "POC_TMP.TXT"})
    if (access(f, F_OK) == 0) {
      ASSERT_EQ(chmod(f, 0666), 0) << f;
    }
  // Every byte of the disk taken.
  std::FILE* filler = std::fopen(disk.path("filler").c_str(), "wb");
  ASSERT_NE(filler, nullptr);
  const std::string block(4096, 'x');
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
         std::fflush(filler) == 0) {
  }
  std::fclose(filler);
  ASSERT_EQ(chmod(disk.dir().c_str(), 0555), 0);
  pool.ui.Clear();
  const TChildResult result = run_without_root([&] {
    if (access(".", W_OK) == 0) return kCannotArrange;
    TMyWindow w;
    bool ended = false;
    try {
      w.CmScoreBegin();
    } catch (const ProgramEnded&) {
      ended = true;
    }
    int failures = 0;
    if (!ended) ++failures;
    if (pool.ui.messages.empty() ||
        pool.ui.messages.back().text != "Could not write the output file >>SCORE.TXT<<")
      ++failures;
    std::FILE* fh = std::fopen("SCORE.TXT", "rb");
    char got[64] = {};
    if (!fh || std::fread(got, 1, sizeof got - 1, fh) != old_score.size() || got != old_score)
      ++failures;
    if (fh) std::fclose(fh);
    if (count_in_place_notes(pool) != 1) ++failures;
    return failures;
  });
  chmod(disk.dir().c_str(), 0755);
  expect_passed(result);
}

// A write that fails after the new bytes went over the old ones (its close,
// its sync) puts the old bytes back, be the new version longer or shorter.
TEST(InPlaceWrites, AWriteThatFailsLatePutsTheOldBytesBack) {
  TestPool pool;
  const std::string shorter = "short\n";
  const std::string longer(20000, 'L');
  pool.write("A.TXT", longer);
  pool.write("B.TXT", shorter);
  for (const char* f : {"A.TXT", "B.TXT"}) ASSERT_EQ(chmod(pool.path(f).c_str(), 0666), 0);
  ASSERT_EQ(chmod(pool.dir().c_str(), 0555), 0);
  const TChildResult result = run_without_root([&] {
    if (access(".", W_OK) == 0) return kCannotArrange;
    int failures = 0;
    const struct {
      const char* file;
      std::string old_text, new_text;
    } cases[] = {{"A.TXT", longer, shorter}, {"B.TXT", shorter, longer}};
    for (const auto& c : cases) {
      set_write_fault_hook(
          [](TWriteStep step, const char*) { return step == TWriteStep::Close ? EIO : 0; });
      const auto r = replace_file(c.file, [&](TOutputFile& out) { return out.write(c.new_text); });
      set_write_fault_hook(nullptr);
      if (r != TReplaceResult::WriteFailed || pool.read(c.file) != c.old_text) ++failures;
      if (replace_file(c.file, [&](TOutputFile& out) { return out.write(c.new_text); }) !=
              TReplaceResult::Ok ||
          pool.read(c.file) != c.new_text)
        ++failures;
    }
    return failures;
  });
  chmod(pool.dir().c_str(), 0755);
  expect_passed(result);
}

}  // namespace
