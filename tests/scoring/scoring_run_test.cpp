// Scoring/Begin from the result key to the standings, and the proof that a
// run keeping its entries in memory leaves exactly what reading every pass
// from disk leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "scoring/entry_reader.h"
#include "scoring/run_cache.h"
#include "scoring/scoring_fixture.h"
#include "scoring/scoring_globals.h"
#include "ui/my_window.h"

namespace {

// Runs the whole scoring command against a scratch pool and checks the files, messages, globals
// and window fields it leaves. Tests on this fixture write a key and entries, call CmScoreBegin on
// w, then read max_score, winner_list and NoOfPages, globals that outlive a test. Later tests take
// one varied pool through scoring twice, with the run cache off and then on, and compare what
// collect gathered from each. The last one does the same for two loaders of a single entry file.
class ScoringRun : public ::testing::Test {
 protected:
  ScoringRun() {
    pool.write("SETUP.QVS", standard_setup());
    w = std::make_unique<TMyWindow>();
  }
  // All n entries hold the same first-team bracket, so they tie on points and differ only in file
  // name and last name.
  void entries(int n) {
    TPicks p;
    first_team_bracket(p);
    for (int i = 0; i < n; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
      write_entry(pool, name, "LAST" + std::to_string(i), "FIRST", p);
    }
  }
  TestPool pool;
  // Declared after pool, so the window is destroyed first and the pool is still there while it
  // goes.
  std::unique_ptr<TMyWindow> w;
};

TEST_F(ScoringRun, UnsavedEditsAndTheAnswerNoChangeNothing) {
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  entries(2);
  w->not_saved_data = 1;
  // Set beforehand so that the 0 expected below proves the command clears the flag even when the
  // user backs out.
  w->scoring_done = 1;
  // files() gives names, so this comparison catches a file created, removed or renamed, not one
  // whose contents changed.
  const auto before = pool.files();
  w->CmScoreBegin();
  EXPECT_EQ(w->scoring_done, 0);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "There are unsaved edits. Do you want to continue?");
  EXPECT_EQ(pool.files(), before);
  EXPECT_EQ(w->not_saved_data, 1);
  EXPECT_EQ(pool.ui.busyCalls, 0);
}

TEST_F(ScoringRun, AMissingKeyEndsTheCommand) {
  entries(1);
  w->CmScoreBegin();
  EXPECT_EQ(w->scoring_done, 0);
  EXPECT_EQ(pool.ui.Texts(), (std::vector<std::string>{"No result file found (RESULT.QVR)",
                                                       "Could not open the results file"}));
  EXPECT_EQ(pool.ui.messages[1].caption, "File Error");
  EXPECT_EQ(pool.ui.messages[1].type, 0x30u);
  EXPECT_FALSE(pool.exists("SCORE.TXT"));
  // A depth of 0 means the busy state was also ended on this early way out.
  EXPECT_EQ(pool.ui.busyDepth, 0);
}

TEST_F(ScoringRun, ACompletedRunLeavesTheStandingsAndTheKeyOnScreen) {
  TPicks key;
  first_team_key(key, 1);
  key[0][3] = -1;  // a first-round game open: nothing is played out
  write_key(pool, key);
  const std::string key_file = pool.read("RESULT.QVR");
  entries(3);
  // winner_list is global and may hold ones from an earlier run; zeroing it proves that this run
  // wrote them.
  for (auto& v : winner_list) v = 0;
  w->CmScoreBegin();
  EXPECT_EQ(w->scoring_done, 1);
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(lines_of(pool.read("SCORE.TXT")).size(), 3u);
  EXPECT_EQ(lines_of(pool.read("FILES.LST")).size(), 3u);
  EXPECT_FALSE(pool.exists("OUTCOMES.TXT"));
  EXPECT_FALSE(pool.exists("POC_TMP.TXT"));
  EXPECT_FALSE(pool.exists("NME_FLS.LST"));
  // With nothing played out, the run puts 1 into all kMaxEntries slots, not just those of the
  // three entries.
  for (int i = 0; i < kMaxEntries; ++i) ASSERT_EQ(winner_list[i], 1) << i;
  // One point for each of the 31 decided first-round games; the reopened game 3 gives nothing.
  EXPECT_EQ(max_score, 31);
  EXPECT_EQ(NoOfPages, 1);
  EXPECT_EQ(pool.read("RESULT.QVR"), key_file);
  EXPECT_STREQ(w->first_name, "*** RESULT KEY ***");
  EXPECT_STREQ(w->last_name, "");
  EXPECT_STREQ(w->last_file_name, "RESULT.QVR");
  EXPECT_EQ(w->not_saved_data, 0);
  EXPECT_EQ(w->file_was_loaded, 1);
  // Compares the full 6 by 32 array, so the slots a round does not use, from 32 >> r on, must
  // match as well.
  EXPECT_EQ(std::memcmp(w->team_picks, key, sizeof key), 0);
  EXPECT_EQ(pool.ui.busyDepth, 0);
  EXPECT_EQ(pool.ui.busyCalls, 1);
}

TEST_F(ScoringRun, PagesOfFiftyContestants) {
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  const struct {
    int entries;
    int pages;
  } cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}};
  // Carried from case to case: the pool keeps its files and only the missing ones are added, so
  // the cases must stay in ascending order. From 50 to 51 one entry is written, and the page count
  // goes from 1 to 2.
  int made = 0;
  for (const auto& c : cases) {
    for (; made < c.entries; ++made) {
      TPicks p;
      first_team_bracket(p);
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", made);
      write_entry(pool, name, "LAST", "FIRST", p);
    }
    w->CmScoreBegin();
    EXPECT_EQ(NoOfPages, c.pages) << c.entries << " entries";
    EXPECT_EQ(lines_of(pool.read("SCORE.TXT")).size(), static_cast<std::size_t>(c.entries));
    if (c.entries == 0) {
      EXPECT_EQ(max_score, 0);
    }
  }
}

TEST_F(ScoringRun, TheBestTotalIsThatOfTheStandingsNotOfTheLastCase) {
  TPicks key;
  first_team_key(key, 6);
  // Only the final stays open, which leaves two outcomes to play out.
  key[5][0] = -1;
  write_key(pool, key);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  first_team_bracket(p);
  // Team 32 is the first-team winner of the lower half, so the bracket stays consistent. Ann has
  // team 0 as champion and Bob has team 32, and the two agree on the other 62 games.
  p[5][0] = 32;
  write_entry(pool, "ENTRY001.QVR", "BAKER", "BOB", p);
  w->CmScoreBegin();
  ASSERT_EQ(w->scoring_done, 1);
  // Five decided rounds at 32 points each make 160. Playing out the final brings one entry or the
  // other to 192, and that figure must not stay behind in max_score.
  EXPECT_EQ(max_score, 160);
  // Each entry wins one of the two outcomes: Ann when team 0 takes the final, Bob when team 32
  // does.
  EXPECT_EQ(winner_list[0], 1);
  EXPECT_EQ(winner_list[1], 1);
}

TEST_F(ScoringRun, AStandingsFileThatCannotBeCreatedEndsTheProgram) {
  TPicks key;
  first_team_key(key, 1);
  write_key(pool, key);
  // A directory of that name makes opening the file for writing fail without any change of
  // permissions.
  std::filesystem::create_directory(pool.path("SCORE.TXT"));
  EXPECT_THROW(w->CmScoreBegin(), ProgramEnded);
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages.back().text, "Could not open the result's output file");
  EXPECT_EQ(pool.ui.messages.back().type, 0x30u);
  EXPECT_EQ(w->scoring_done, 0);
  // The busy state has to be undone while the exception passes through, or the depth would stay
  // above 0.
  EXPECT_EQ(pool.ui.busyDepth, 0);
}

// ---------------------------------------------------------------------------
// Reading each entry once gives what reading every pass from disk gives.

// A small deterministic bracket maker.
void varied_bracket(TPicks& p, unsigned seed) {
  // Round r fills only 32 >> r slots, so the rest must be set to -1 here for two brackets to
  // compare equal.
  clear_picks(p);
  for (int r = 0; r < 6; ++r) {
    for (int j = 0; j < (32 >> r); ++j) {
      // Unsigned arithmetic wraps on overflow by definition, so a seed gives the same bracket on
      // each run. The side is taken from bit 16 up because the low bits of such a generator repeat
      // quickly. Seed 1 becomes 1103527590, shifted 16838, remainder 3, so the first team wins
      // game 0.
      seed = seed * 1103515245u + 12345u;
      const int side = (seed >> 16) % 5 == 0 ? 1 : 0;
      // Later rounds choose between the winners of the two feeding games, so no team appears that
      // has not won its way there. Game 3 of round 1 takes p[0][6] or p[0][7], one of teams 12 to
      // 15.
      p[r][j] = r == 0 ? static_cast<short>(2 * j + side) : p[r - 1][2 * j + side];
    }
  }
}

std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Entry files of every kind the loader meets: plain ones, odd names, line
// ends of the old platform, long lines, bad headers, short files, odd picks.
void write_varied_pool(const TestPool& pool) {
  pool.write("SETUP.QVS", standard_setup());
  TPicks key;
  first_team_key(key, 3);  // the first three rounds decided, seven games open
  write_key(pool, key);
  // Even numbers only, 000 to 046, which leaves the odd ones free for the special files below.
  // Last names repeat after five entries, so first names must tell some of them apart.
  for (int i = 0; i < 24; ++i) {
    TPicks p;
    varied_bracket(p, 7u + static_cast<unsigned>(i) * 31u);
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i * 2);
    write_entry(pool, name, "LAST" + std::to_string(i % 5), "FIRST" + std::to_string(i), p);
  }
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "Entry7.QVR", "MIXED", "CASE", p);
  write_entry(pool, "entry005.qvr", "SMALL", "LETTERS", p);
  pool.write("ENTRY001.QVR",
             crlf(entry_text("QUORVANE DATA FILE ENTRY001.QVR", "CRLF", "OLD PLATFORM", p)));
  pool.write("ENTRY003.QVR", entry_text(std::string(150, 'H'), "LONG", "HEADER", p));
  pool.write("ENTRY009.QVR", entry_text("H", "   LEADING BLANKS AND A LONG NAME", "  X", p));
  std::string text = entry_text("H", "TRUNC", "ATED", p);
  pool.write("ENTRY011.QVR", text.substr(0, text.size() / 2));
  text = entry_text("H", "BAD", "HEADER", p);
  pool.write("ENTRY013.QVR", text.replace(text.find("PICKS-8"), 7, "picks-8"));
  text = entry_text("H", "ODD", "PICKS", p);
  const std::size_t at = text.find("PICKS-32\n") + 9;
  pool.write("ENTRY015.QVR", text.substr(0, at) + " 0\n+2x\n99999\n\n" + text.substr(at + 8));
  text = entry_text("H", "LONE", "RETURN", p);
  pool.write("ENTRY017.QVR", text.replace(text.find("RETURN"), 6, "RET\rURN"));
  pool.write("ENTRY019.QVR", "");
  text = entry_text("H", "NO FINAL", "LINE FEED", p);
  pool.write("ENTRY021.QVR", text.substr(0, text.size() - 1) + "");
  // A directory with an entry's name shows up in a listing but cannot be read as a file.
  std::filesystem::create_directory(pool.path("ENTRY050.QVR"));
}

struct TRunResult {
  std::map<std::string, std::string> files;
  std::vector<std::string> messages;
  int max_score = 0;
  std::vector<int> winners;
  int pages = 0;
  std::string state;
  int invalidations = 0;
  bool operator==(const TRunResult&) const = default;
};

// Flattens the compared window fields into one string, so a single comparison covers them and a
// failure prints both states. The three flags stand together without a separator, and all 192 pick
// slots are included.
std::string window_state(const TMyWindow& w) {
  std::string s = std::string(w.last_name) + "|" + w.first_name + "|" + w.last_file_name + "|" +
                  std::to_string(w.not_saved_data) + std::to_string(w.file_was_loaded) +
                  std::to_string(w.scoring_done) + "|" + std::to_string(w.file_save_inx) + "|";
  for (const auto& round : w.team_picks)
    for (short pick : round) s += std::to_string(pick) + ",";
  return s;
}

// Copies everything out, because the pool and window die when the run returns and the next run
// overwrites the globals. Directories are skipped since they have no text to read.
TRunResult collect(const TestPool& pool, const TMyWindow& w) {
  TRunResult r;
  for (const auto& f : pool.files())
    if (!std::filesystem::is_directory(pool.path(f))) r.files[f] = pool.read(f);
  for (const auto& m : pool.ui.messages)
    r.messages.push_back(m.caption + ": " + m.text + " (" + std::to_string(m.type) + ")");
  r.max_score = max_score;
  r.winners.assign(std::begin(winner_list), std::end(winner_list));
  r.pages = NoOfPages;
  r.state = window_state(w);
  r.invalidations = pool.ui.invalidations;
  return r;
}

// Two runs in a row of Scoring/Begin, then the enumeration on its own with
// the window left as it ends.
TRunResult run_varied_pool(bool cached) {
  TestPool pool;
  write_varied_pool(pool);
  set_run_cache_enabled(cached);
  TMyWindow w;
  w.CmScoreBegin();
  // The second run starts from what the first one left, with files already renamed and the key in
  // the window, so stale cached entries would show up here.
  w.CmScoreBegin();
  TPicks key;
  first_team_key(key, 3);
  {
    // compute_perm_outcomes is called directly here, so the test opens the cache scope itself and
    // closes it before the results are collected.
    TRunCacheScope run;
    w.compute_perm_outcomes(key);
  }
  // The switch outlives this function, so it is put back on for whatever runs next.
  set_run_cache_enabled(true);
  return collect(pool, w);
}

TEST(ScoringRunInMemory, LeavesExactlyWhatReadingEveryPassFromDiskLeaves) {
  const TRunResult from_disk = run_varied_pool(false);
  const TRunResult in_memory = run_varied_pool(true);
  // The pool is what it should be: renamed files, bad entries reported each pass.
  ASSERT_TRUE(from_disk.files.count("OUTCOMES.TXT"));
  EXPECT_FALSE(from_disk.files.count("Entry7.QVR"));
  int format_errors = 0;
  for (const auto& m : from_disk.messages)
    if (m.find("File format error found while reading ENTRY013.QVR") != std::string::npos)
      ++format_errors;
  // At least one report from each of the two runs and the separate enumeration.
  EXPECT_GE(format_errors, 3);

  EXPECT_EQ(in_memory.messages, from_disk.messages);
  EXPECT_EQ(in_memory.max_score, from_disk.max_score);
  EXPECT_EQ(in_memory.winners, from_disk.winners);
  EXPECT_EQ(in_memory.pages, from_disk.pages);
  EXPECT_EQ(in_memory.state, from_disk.state);
  EXPECT_EQ(in_memory.invalidations, from_disk.invalidations);
  // Equal counts, together with each disk name being found in the other map, make the two sets of
  // names the same.
  ASSERT_EQ(in_memory.files.size(), from_disk.files.size());
  for (const auto& [name, content] : from_disk.files) {
    ASSERT_TRUE(in_memory.files.count(name)) << name;
    EXPECT_EQ(in_memory.files.at(name), content) << name;
  }
}

// The one-piece reader loads every file exactly as the entry loader does.
TEST(QuietEntryLoad, SameResultAsTheEntryLoader) {
  TPicks p;
  varied_bracket(p, 99);
  const std::string plain = entry_text("QUORVANE DATA FILE ENTRY000.QVR", "SMITH", "JOHN", p);
  // Replaces the first match only, which is why the headers are searched with their line feed:
  // PICKS-1 alone would hit PICKS-16 first. Text that is not found leaves the plain file.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = plain;
    const std::size_t at = t.find(from);
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  // Names of 96, 97 and 98 characters come with both line ends because the carriage return takes
  // up a place too: 97 with a plain end is as long as 96 with an old one.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"plain", plain},
      {"old line ends", crlf(plain)},
      {"no final line feed", plain.substr(0, plain.size() - 1)},
      {"lines after the last pick", plain + "extra\n\0\0garbage"},
      {"a long header line", replaced("QUORVANE DATA FILE ENTRY000.QVR", std::string(150, 'x'))},
      {"a 96-character name", replaced("SMITH", std::string(96, 'S'))},
      {"a 97-character name", replaced("SMITH", std::string(97, 'S'))},
      {"a 96-character name, old line end", crlf(replaced("SMITH", std::string(96, 'S')))},
      {"a 97-character name, old line end", crlf(replaced("SMITH", std::string(97, 'S')))},
      {"a 98-character name", replaced("SMITH", std::string(98, 'S'))},
      {"a 98-character name, old line end", crlf(replaced("SMITH", std::string(98, 'S')))},
      {"a lone carriage return", replaced("JOHN", "JO\rHN")},
      {"a carriage return at the end", plain.substr(0, plain.size() - 1) + "\r"},
      {"a NUL in a name", replaced("JOHN", std::string("JO\0HN", 5))},
      {"leading blanks", replaced("SMITH", "   SMITH")},
      {"a 30-character name", replaced("JOHN", std::string(30, 'J'))},
      {"a header in small letters", replaced("PICKS-4\n", "picks-4\n")},
      {"a header with more after it", replaced("PICKS-4\n", "PICKS-4 and more\n")},
      {"the final's header as 16", replaced("PICKS-1\n", "PICKS-16\n")},
      {"odd picks", replaced("PICKS-32\n", "PICKS-32\n  7\n+1\n-0001\n99999\nabc\n\n")},
      {"a pick of five digits", replaced("PICKS-1\n", "PICKS-1\n00012\n")},
      {"cut short", plain.substr(0, plain.size() / 3)},
      {"empty", ""},
      {"only line feeds", std::string(80, '\n')},
      {"a huge file", plain + std::string(20000, 'z')},
  };
  for (const auto& [what, content] : files) {
    SCOPED_TRACE(what);
    std::string results[2];
    for (int quiet = 0; quiet < 2; ++quiet) {
      TestPool pool;
      pool.write("SETUP.QVS", standard_setup());
      pool.write("ENTRY000.QVR", content);
      TMyWindow w;
      // Gives each slot a value of its own, 0 to 191, so slots that one loader leaves alone and
      // the other overwrites or clears show up in the comparison, even after a load that stops
      // halfway.
      for (int r = 0; r < 6; ++r)
        for (int j = 0; j < 32; ++j) w.team_picks[r][j] = static_cast<short>(r * 32 + j);
      // A writable array, since the loaders take the name as a buffer; its text afterwards is part
      // of the result.
      char name[20] = "./ENTRY000.QVR";
      // Drops what building the window recorded, so only the load itself is compared.
      pool.ui.Clear();
      const int ok = quiet ? load_entry_quietly(w, name) : w.OpenFile(name, 0, ALG_QUIET);
      results[quiet] = std::to_string(ok) + "|" + name + "|" + window_state(w) + "|" +
                       std::to_string(pool.ui.invalidations);
      for (const auto& m : pool.ui.messages) results[quiet] += "|" + m.caption + ": " + m.text;
    }
    EXPECT_EQ(results[1], results[0]);
  }
}

}  // namespace
