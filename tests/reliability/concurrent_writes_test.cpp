// Two programs on one pool, for real: processes started together at a
// barrier, many times over. No entry is lost to a save that races another
// save or a scoring run's rename, and a reader of SCORE.TXT never sees it in
// part while a scoring run rewrites it. A process killed while it writes
// leaves the old file and nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "core/file_names.h"
#include "core/key_history.h"
#include "core/messages.h"
#include "framework/message_box.h"
#include "reliability/races.h"
#include "scoring/standings_ranking.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/stale_temps.h"
#include "support/test_pool.h"
#include "sys/file_output.h"

namespace {

constexpr int kRounds = 60;

TEST(ConcurrentWrites, TwoNewEntrySavesNeverShareAName) {
  int lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    TestPool pool;
    pool.write("SETUP.QVS", standard_setup());
    TMyWindow a;
    TMyWindow b;
    prepare_new_entry(a, "ALPHA");
    prepare_new_entry(b, "BRAVO");
    const auto statuses = run_together({[&] {
                                          a.FileSave(0, ALG_QUIET);
                                          return a.not_saved_data == 0 ? 0 : 1;
                                        },
                                        [&] {
                                          b.FileSave(0, ALG_QUIET);
                                          return b.not_saved_data == 0 ? 0 : 1;
                                        }});
    ASSERT_EQ(statuses, (std::vector<int>{0, 0})) << "round " << round;
    const auto entries = entry_contestants(pool.dir());
    if (entries != std::vector<std::string>{"ALPHA,RACE", "BRAVO,RACE"}) ++lost;
    for (const auto& f : pool.files()) EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
  }
  std::cout << "[          ] two saves at once: " << lost << " of " << kRounds
            << " rounds lost an entry\n";
  EXPECT_EQ(lost, 0);
}

TEST(ConcurrentWrites, ASaveAndARenameOfTheRunNeverShareAName) {
  int lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    TestPool pool;
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    first_team_bracket(p);
    write_entry(pool, "ENTRY000.QVR", "ZERO", "KEPT", p);
    // An oddly named entry that a listing renames to the next free number,
    // the number a new entry's save takes too.
    write_entry(pool, "entry10.qvr", "ODD", "NAME", p);
    TMyWindow saver;
    TMyWindow runner;
    prepare_new_entry(saver, "SAVED");
    const auto statuses = run_together({[&] {
                                          saver.FileSave(0, ALG_QUIET);
                                          return saver.not_saved_data == 0 ? 0 : 1;
                                        },
                                        [&] {
                                          runner.get_list();
                                          return 0;
                                        }});
    ASSERT_EQ(statuses, (std::vector<int>{0, 0})) << "round " << round;
    const auto entries = entry_contestants(pool.dir());
    if (entries != std::vector<std::string>{"ODD,NAME", "SAVED,RACE", "ZERO,KEPT"}) ++lost;
  }
  std::cout << "[          ] a save against a rename: " << lost << " of " << kRounds
            << " rounds lost an entry\n";
  EXPECT_EQ(lost, 0);
}

// The setup file, a key of the first round decided and the entry ZERO,KEPT of
// the first-team bracket, which p is left holding.
void write_keyed_pool(TestPool& pool, TPicks& p) {
  pool.write("SETUP.QVS", standard_setup());
  first_team_key(p, 1);
  write_key(pool, p);
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ZERO", "KEPT", p);
}

// Where the file system has no hard links a new entry's name is taken by an
// empty file for the moment before the entry replaces it: a scoring run that
// finds the empty file meanwhile reads it again and scores the entry. The
// run waits 30 ms at most; a round where the machine let the entry come
// later than 20 ms after the start proves nothing and is tried again.
TEST(ConcurrentWrites, ARunWaitsOutANameTakenForAnEntry) {
  for (int round = 0; round < 20; ++round) {
    TestPool pool;
    TPicks p;
    write_keyed_pool(pool, p);
    write_entry(pool, "complete", "NEW", "ENTRY", p);
    pool.write("ENTRY001.QVR", "");
    TMyWindow w;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration renamed_after{};
    std::thread saver([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      std::rename(pool.path("complete").c_str(), pool.path("ENTRY001.QVR").c_str());
      renamed_after = std::chrono::steady_clock::now() - start;
    });
    w.CmScoreBegin();
    saver.join();
    if (renamed_after > std::chrono::milliseconds(20)) continue;
    EXPECT_EQ(w.scoring_done, 1);
    for (const auto& m : pool.ui.messages)
      EXPECT_FALSE(is_error_caption(m.caption.c_str())) << m.text;
    EXPECT_NE(pool.read("SCORE.TXT").find("NEW"), std::string::npos);
    return;
  }
  GTEST_SKIP() << "the entry never came within 20 ms of the start: the machine is too busy";
}

// Three scoring runs at once on a pool of oddly named entries: each renames
// what it finds, and finding a file gone because another run gave it a
// regular name first is no error. Every contestant ends up once under a
// regular name and in every run's standings.
TEST(ConcurrentWrites, ThreeRunsAtOnceRenameEachOddEntryOnce) {
  constexpr int kRunRounds = 40;
  constexpr int kOdd = 6;
  int failed_runs = 0;
  int lost = 0;
  for (int round = 0; round < kRunRounds; ++round) {
    TestPool pool;
    TPicks p;
    write_keyed_pool(pool, p);
    std::vector<std::string> expected{"ZERO,KEPT"};
    for (int i = 0; i < kOdd; ++i) {
      const std::string last = "ODD" + std::to_string(i);
      write_entry(pool, (i % 2 ? "entry" : "Entry") + std::to_string(i + 1) + ".qvr", last, "X", p);
      expected.push_back(last + ",X");
    }
    std::sort(expected.begin(), expected.end());
    TMyWindow runs[3];
    const auto run = [&](TMyWindow& w) {
      w.CmScoreBegin();
      int errors = 0;
      for (const auto& m : pool.ui.messages) errors += is_error_caption(m.caption.c_str());
      if (w.scoring_done != 1) ++errors;
      // The run's own standings hold every contestant.
      TStandingsRanking ranking;
      if (!ranking.Load(score_file) || ranking.Count() != kOdd + 1) ++errors;
      return errors > 100 ? 100 : errors;
    };
    const auto statuses = run_together(
        {[&] { return run(runs[0]); }, [&] { return run(runs[1]); }, [&] { return run(runs[2]); }});
    ASSERT_EQ(statuses.size(), 3u);
    for (const int status : statuses) failed_runs += status != 0;
    if (entry_contestants(pool.dir()) != expected) ++lost;
  }
  std::cout << "[          ] three runs at once: " << failed_runs << " of " << 3 * kRunRounds
            << " runs reported an error, " << lost << " rounds lost or doubled an entry\n";
  EXPECT_EQ(failed_runs, 0);
  EXPECT_EQ(lost, 0);
}

TEST(ConcurrentWrites, StandingsAreNeverSeenInPartWhileARunRewritesThem) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  constexpr int kEntries = 300;
  for (int i = 0; i < kEntries; ++i) {
    TPicks p;
    varied_bracket(p, static_cast<unsigned>(i));
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    write_entry(pool, name, "LAST" + std::to_string(i), "FIRST", p);
  }
  TMyWindow w;
  w.CmScoreBegin();
  ASSERT_EQ(w.scoring_done, 1);
  int reads = 0;
  int partial = 0;
  const auto statuses =
      run_together({[&] {
                      for (int run = 0; run < 40; ++run) w.CmScoreBegin();
                      return w.scoring_done == 1 ? 0 : 1;
                    },
                    [&] {
                      // Reads as Print Score does, until the runs are done.
                      int bad = 0;
                      for (int i = 0; i < 2000; ++i) {
                        TStandingsRanking ranking;
                        if (!ranking.Load(score_file) || ranking.Count() != kEntries) ++bad;
                      }
                      return bad > 250 ? 250 : bad;
                    }});
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0], 0);
  reads = 2000;
  partial = statuses[1];
  std::cout << "[          ] standings read during 40 runs: " << partial << " of " << reads
            << " reads saw them in part\n";
  EXPECT_EQ(partial, 0);
}

// A process killed in the middle of a write leaves the old file as it was
// and nothing of the new one: for a save over an entry, a new entry's save
// and a scoring run's standings.
TEST(KilledWrites, LeaveTheOldFileAndNoTemporaryFile) {
  const struct {
    const char* what;
    const char* file;  // where the process dies
    bool replace;      // a save over the loaded entry
    bool run;          // a scoring run
  } cases[] = {
      {"save over an entry", "ENTRY000.QVR", true, false},
      {"new entry", "ENTRY001.QVR", false, false},
      {"scoring run", "SCORE.TXT", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestPool pool;
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    first_team_key(p, 1);
    write_key(pool, p);
    first_team_bracket(p);
    write_entry(pool, "ENTRY000.QVR", "OLD", "ENTRY", p);
    TMyWindow w;
    w.CmScoreBegin();
    ASSERT_EQ(w.scoring_done, 1);
    const auto before = pool.files();
    const std::string old_entry = pool.read("ENTRY000.QVR");
    const std::string old_score = pool.read("SCORE.TXT");
    prepare_new_entry(w, "NEW");
    w.file_was_loaded = c.replace ? 1 : 0;
    std::snprintf(w.last_file_name, sizeof w.last_file_name, "%s", "ENTRY000.QVR");
    if (c.run) w.not_saved_data = 0;
    pool.ui.answers.push_back(c.replace ? IDYES : IDNO);
    const auto statuses = run_together({[&] {
      const std::string file = c.file;
      set_write_fault_hook([file](TWriteStep step, const char* name) {
        if (step == TWriteStep::Write && file == name) kill(getpid(), SIGKILL);
        return 0;
      });
      if (c.run) {
        w.CmScoreBegin();
      } else {
        w.FileSave(0, ALG_QUIET);
      }
      return 0;
    }});
    EXPECT_EQ(statuses, (std::vector<int>{-1}));  // killed
    EXPECT_EQ(pool.files(), before);
    EXPECT_EQ(pool.read("ENTRY000.QVR"), old_entry);
    EXPECT_EQ(pool.read("SCORE.TXT"), old_score);
  }
}

// A save of the key killed at any write of the key or of the copy kept of
// the key before it: the old key is in place or in the history, never
// neither, and the next save keeps it once.
TEST(KilledWrites, AKeySaveLeavesThePreviousKeyInPlaceOrKept) {
  const struct {
    const char* what;
    TWriteStep step;
    const char* file;  // a part of the name written when the process dies
  } cases[] = {
      {"writing the copy", TWriteStep::Write, "/KEYHIST/KEY"},
      {"putting the copy in place", TWriteStep::Rename, "/KEYHIST/KEY"},
      {"writing the key", TWriteStep::Write, "RESULT.QVR"},
      {"putting the key in place", TWriteStep::Rename, "RESULT.QVR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestPool pool;
    pool.write("SETUP.QVS", standard_setup());
    TPicks p;
    first_team_key(p, 3);
    write_key(pool, p);
    const std::string old_key = pool.read("RESULT.QVR");
    TMyWindow w;
    w.CmScoreLoad();
    w.make_team_correction(0, 1, 0);  // another winner of the first game
    ASSERT_EQ(w.not_saved_data, 1);
    const auto statuses = run_together({[&] {
      const std::string file = c.file;
      const TWriteStep step = c.step;
      set_write_fault_hook([file, step](TWriteStep s, const char* name) {
        if (s == step && std::strstr(name, file.c_str())) kill(getpid(), SIGKILL);
        return 0;
      });
      w.CmScoreSave();
      return 0;
    }});
    EXPECT_EQ(statuses, (std::vector<int>{-1}));  // killed
    const auto copies_holding_old = [&] {
      int n = 0;
      for (const TKeyCopy& k : list_key_history(pool.dir()))
        if (pool.read("KEYHIST/" + k.path.substr(k.path.rfind('/') + 1)) == old_key) ++n;
      return n;
    };
    const bool in_place = pool.read("RESULT.QVR") == old_key;
    EXPECT_TRUE(in_place || copies_holding_old() == 1);
    // The save done again: the old key kept exactly once, the new one in place.
    w.CmScoreSave();
    EXPECT_EQ(copies_holding_old(), 1);
    EXPECT_NE(pool.read("RESULT.QVR"), old_key);
  }
}

}  // namespace

namespace {

// The temporary files of a write that was killed go with the next write in
// the folder, whatever it is; those of a process still running, or of another
// machine sharing the folder (whose processes this one cannot see), stay.
TEST(KilledWrites, TheNextWriteRemovesTheirTemporaryFiles) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  const TTempNameParts parts = temp_name_parts(pool.dir());
  ASSERT_FALSE(parts.dead.empty());
  const std::string& host = parts.host;
  const std::string& dead = parts.dead;
  const std::string alive = std::to_string(getppid());
  const std::vector<std::string> stale = {"ENTRY001.QVR.tmp" + dead + "_0_" + host,
                                          "SCORE.TXT.tmp" + dead + "_3_" + host};
  const std::vector<std::string> kept = {"SCORE.TXT.tmp" + dead + "_0_elsewhere",
                                         "SCORE.TXT.tmp" + alive + "_0_" + host};
  for (const auto& name : stale) pool.write(name, "left by a kill");
  for (const auto& name : kept) pool.write(name, "still in use");
  TMyWindow w;
  prepare_new_entry(w, "NEXT");
  w.FileSave(0, ALG_QUIET);
  ASSERT_EQ(w.not_saved_data, 0);
  for (const auto& name : stale) EXPECT_FALSE(pool.exists(name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(pool.exists(name)) << name;
}

}  // namespace
