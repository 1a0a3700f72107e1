// quorvane-batch chances against the scoring run's own play-out of the last
// seven games: the entries that can finish first are those the standings do
// not mark "ME", and each one's winning outcomes are the cases of
// OUTCOMES.TXT that name it. Any number of threads writes the same files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/setup_text.h"
#include "support/test_pool.h"

namespace {

// The winners named by each case of OUTCOMES.TXT, counted by name.
std::map<std::string, int> case_winners(const std::string& outcomes) {
  std::map<std::string, int> count;
  for (const std::string& line : lines_of(outcomes)) {
    if (line.empty() || line.rfind("Case #", 0) == 0 || line.rfind("           ", 0) == 0) continue;
    ++count[line];
  }
  return count;
}

std::vector<std::string> csv_fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

// A pool of the standard teams, the key and count varied brackets in
// ENTRY000.QVR on (names LASTi, FIRSTi), from seed on by step.
void write_varied_pool(const TestPool& pool, const TPicks& key, int count, unsigned seed,
                       unsigned step) {
  pool.write("SETUP.QVS", standard_setup());
  write_key(pool, key);
  TPicks p;
  for (int i = 0; i < count; ++i) {
    varied_bracket(p, seed + static_cast<unsigned>(i) * step);
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    write_entry(pool, name, "LAST" + std::to_string(i), "FIRST" + std::to_string(i), p);
  }
}

TEST(BatchChances, AgreesWithThePlayedOutCasesAndTheMarkers) {
  TestPool pool;
  TPicks p;
  first_team_key(p, 3);  // seven games open
  write_varied_pool(pool, p, 14, 100, 7);
  first_team_bracket(p);
  write_entry(pool, "ENTRY020.QVR", "CLONE", "ONE", p);
  write_entry(pool, "ENTRY021.QVR", "CLONE", "TWO", p);  // ties with the one before

  ASSERT_EQ(run_batch_in(pool.dir(), "print-score --text standings.txt").status, 0);
  const auto winners = case_winners(pool.read("OUTCOMES.TXT"));
  std::set<std::string> marked;  // "LAST, FIRST" of the lines marked ME
  for (const std::string& line : lines_of(pool.read("standings.txt")))
    if (line.size() > 60 && line.find(" ME ") != std::string::npos)
      marked.insert(line.substr(4, line.find("  ", 4) - 4));

  std::string table;
  std::string csv;
  for (const char* threads : {"1", "2", "8"}) {
    SCOPED_TRACE(std::string("threads ") + threads);
    const TBatchRun r =
        run_batch_in(pool.dir(), std::string("chances --csv chances.csv --threads ") + threads);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("7 open games, 128 outcomes played out (exact)"), std::string::npos);
    if (table.empty()) {
      table = pool.read("CHANCES.TXT");
      csv = pool.read("chances.csv");
    }
    EXPECT_EQ(pool.read("CHANCES.TXT"), table);
    EXPECT_EQ(pool.read("chances.csv"), csv);
  }

  const auto rows = lines_of(csv);
  ASSERT_EQ(rows.size(), 17u);
  int contenders = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto f = csv_fields(rows[i]);
    ASSERT_GE(f.size(), 10u);
    SCOPED_TRACE(rows[i]);
    EXPECT_EQ(f[9], "128");
    const int firsts = std::stoi(f[7]) + std::stoi(f[8]);
    const std::string case_name = f[2] + " " + f[1];  // as OUTCOMES.TXT names winners
    EXPECT_EQ(firsts, winners.count(case_name) ? winners.at(case_name) : 0);
    EXPECT_EQ(firsts > 0, !marked.count(f[1] + ", " + f[2]));
    contenders += firsts > 0;
  }
  EXPECT_GE(contenders, 2);
}

// A key entered ahead of order: a full outcome with games opened whose
// winner lost the next game, which stays decided. Opens first-round games
// first, up to open games (the final among them when open > 31).
void ahead_of_order_key(TPicks& p, unsigned seed, int open) {
  varied_bracket(p, seed);
  int opened = 0;
  for (int r = 0; r + 1 < kRounds && opened < open; ++r)
    for (int j = 0; j < games_in_round(r) && opened < open; ++j)
      if (p[r + 1][j / 2] != p[r][j]) {
        p[r][j] = -1;
        ++opened;
      }
  if (opened < open) p[kRounds - 1][0] = -1;
}

TEST(BatchChances, AKeyEnteredAheadOfOrderGivesTheTotalsOfTheStandings) {
  // 12 open games are played out, 32 are sampled; in both the totals and most
  // are those of SCORE.TXT (total and total plus points remaining).
  for (const int open : {12, 32}) {
    SCOPED_TRACE(std::to_string(open) + " open games");
    TestPool pool;
    TPicks p;
    ahead_of_order_key(p, 7, open);
    write_varied_pool(pool, p, 12, 300, 11);
    ASSERT_EQ(run_batch_in(pool.dir(), "score").status, 0);
    std::map<std::string, std::pair<int, int>> standings;  // file: total, most
    for (const std::string& line : lines_of(pool.read("SCORE.TXT"))) {
      if (line.size() < 83) continue;
      std::string file = line.substr(45, 12);
      file.erase(file.find_last_not_of(' ') + 1);
      const int total = std::stoi(line.substr(76, 3));
      standings[file] = {total, total + std::stoi(line.substr(80, 3))};
    }
    ASSERT_EQ(standings.size(), 12u);

    const TBatchRun r = run_batch_in(pool.dir(), "chances --csv chances.csv --samples 20000");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(std::to_string(open) + " open games"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(open > 31 ? "sampled" : "exact"), std::string::npos) << r.out;
    const auto rows = lines_of(pool.read("chances.csv"));
    ASSERT_EQ(rows.size(), 13u);
    int totals_seen = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const auto f = csv_fields(rows[i]);
      ASSERT_GE(f.size(), 5u);
      SCOPED_TRACE(rows[i]);
      ASSERT_TRUE(standings.count(f[0]));
      EXPECT_EQ(std::stoi(f[3]), standings[f[0]].first);
      EXPECT_EQ(std::stoi(f[4]), standings[f[0]].second);
      totals_seen += standings[f[0]].first > 0;
    }
    EXPECT_GE(totals_seen, 6) << "entries with points from the decided games";
    // The table gives the same totals.
    const std::string table = pool.read("CHANCES.TXT");
    for (const auto& [file, scores] : standings) {
      const std::size_t at = table.find(" " + file + " ");
      ASSERT_NE(at, std::string::npos) << file;
      std::istringstream row(table.substr(at + file.size() + 2));
      int total = -1, most = -1;
      row >> total >> most;
      EXPECT_EQ(total, scores.first) << file;
      EXPECT_EQ(most, scores.second) << file;
    }
  }
}

TEST(BatchChances, RefusesMoreSamplesThanItCanDraw) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_key(p, 5);
  write_key(pool, p);
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "LAST", "FIRST", p);
  // The most it draws is taken (the run plays out its one open game).
  const TBatchRun most = run_batch_in(pool.dir(), "chances --samples 274877906688");
  EXPECT_EQ(most.status, 0) << most.err;
  for (const char* samples :
       {"274877906689", "18446744073709551360", "18446744073709551361", "18446744073709551615",
        "18446744073709551616", "99999999999999999999999"}) {
    SCOPED_TRACE(samples);
    const TBatchRun r = run_batch_in(pool.dir(), std::string("chances --samples ") + samples);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("chances takes"), std::string::npos) << r.err;
    if (std::string(samples).size() <= 20 && std::string(samples) != "18446744073709551616") {
      EXPECT_NE(r.err.find("at most 274877906688 samples"), std::string::npos) << r.err;
    }
  }
}

TEST(BatchChances, ExactPastThirtyOneOpenGamesWhenAskedUpToTheMost) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "LAST", "FIRST", p);
  // 33 open games: sampled unless asked; every one of 2^33 outcomes when
  // asked (one entry: settled at once).
  first_team_key(p, 1);
  p[0][0] = p[0][16] = -1;
  write_key(pool, p);
  const TBatchRun sampled = run_batch_in(pool.dir(), "chances --samples 1000");
  EXPECT_NE(sampled.out.find("33 open games, 1000 outcomes sampled"), std::string::npos)
      << sampled.out;
  const TBatchRun exact = run_batch_in(pool.dir(), "chances --threads 2 --exact --csv one.csv");
  EXPECT_EQ(exact.status, 0) << exact.err;
  EXPECT_NE(exact.out.find("33 open games, 8589934592 outcomes played out (exact)"),
            std::string::npos)
      << exact.out;
  EXPECT_NE(pool.read("CHANCES.TXT").find("Outcomes played out: 8589934592"), std::string::npos);
  // Every game open: beyond the most an exact run plays out.
  first_team_key(p, 0);
  write_key(pool, p);
  for (const char* args : {"chances --exact", "chances --exact --shard 1/8 --out part1"}) {
    const TBatchRun refused = run_batch_in(pool.dir(), args);
    EXPECT_EQ(refused.status, 1) << args;
    EXPECT_NE(refused.err.find("--exact plays out at most 55 open games, and the key has 63"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(pool.exists("part1"));
  }
}

TEST(BatchChances, RulesItCannotCountYetPlayOutNothing) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_key(p, 5);
  write_key(pool, p);
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "LAST", "FIRST", p);
  // A fee and a tie-breaker leave the play-out as it is.
  pool.write("POOL.QVS", "fee = 5\ntie-breaker = final-total\n");
  ASSERT_EQ(run_batch_in(pool.dir(), "chances").status, 0);
  // Other points are played out, and a bonus by the winner or the loser;
  // totals past the engine's are not.
  pool.write("POOL.QVS", "bonus = seed-diff\n");
  ASSERT_EQ(run_batch_in(pool.dir(), "chances").status, 0);
  EXPECT_NE(pool.read("CHANCES.TXT").find("Outcomes played out: 2, every one (exact)"),
            std::string::npos);
  pool.write("POOL.QVS", "points = 1,2,4,8,16,64\n");
  ASSERT_EQ(run_batch_in(pool.dir(), "chances").status, 0);
  pool.write("POOL.QVS", "points = 1,2,4,8,16,64\nbonus = seed-times\n");
  ASSERT_EQ(run_batch_in(pool.dir(), "chances").status, 0);
  const std::string before = pool.read("CHANCES.TXT");
  const std::string saved_key = pool.read("RESULT.QVR");
  const struct {
    const char* settings;
    const char* key_line;  // added to the key
    const char* err;
  } refused[] = {
      {"points = 1000,1000,1000,1000,1000,1000\n", "",
       "File Error: Who can still win is played out for totals up to 16000 only; the pool's rules "
       "(Rules: points 1000-1000-1000-1000-1000-1000) allow totals up to 63000; nothing was "
       "played out.\n"},
      // The key holding the final's total under the tie-breaker.
      {"tie-breaker = final-total\n", "TIE-BREAK 143\n",
       "File Error: Who can still win ranks tied totals as tied, not yet by the tie-breaker, and "
       "the result key holds the final's total (143); nothing was played out. The standings rank "
       "them.\n"},
      {"bonus = sead\n", "", "File Error: POOL.QVS line 1: unknown bonus \"sead\"\n"},
  };
  for (const auto& c : refused) {
    pool.write("POOL.QVS", c.settings);
    pool.write("RESULT.QVR", saved_key + c.key_line);
    const TBatchRun r = run_batch_in(pool.dir(), "chances");
    EXPECT_EQ(r.status, 1) << c.settings;
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(pool.read("CHANCES.TXT"), before);
}

TEST(BatchChances, AClockFarOnDoesNotMakeItSpin) {
  // Its monotonic clock a millisecond short of the last time it can hold: a
  // 50 ms wait then ends at once, every time, unless it is told.
  TestPool pool;
  TPicks p;
  first_team_key(p, 0);  // every game open: sampled
  write_varied_pool(pool, p, 12, 500, 13);
  const std::string calls = pool.dir() + "/clock-calls.txt";
  const std::string cmd = "cd '" + pool.dir() +
                          "' && LD_PRELOAD='" QV_FAR_CLOCK "' QV_CLOCK_CALLS='" + calls +
                          "' ASAN_OPTIONS=verify_asan_link_order=0 '" + batch_program() +
                          "' chances --threads 1 --samples 200000 >out.txt 2>err.txt";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << pool.read("err.txt");
  EXPECT_NE(pool.read("out.txt").find("sampled"), std::string::npos);
  long read = 0;
  std::istringstream in(pool.read("clock-calls.txt"));
  for (long n; in >> n;) read += n;
  EXPECT_GT(read, 0) << "the clock was read through the library";
  // About two reads each 50 ms; a wait that ends at once reads it millions of times.
  EXPECT_LT(read, 5000);
}

// The fields of a CSV line, quoted fields unquoted (RFC 4180).
std::vector<std::string> quoted_fields(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      out.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

TEST(BatchChances, RootingGuideGivesEachContenderEveryNextGameBothWays) {
  // Seven games open: the four quarterfinals (games 57 to 60) are the next.
  // A team and a contender whose names need quoting.
  TestPool pool;
  std::string setup = standard_setup();
  setup.replace(0, setup.find('\n'), "Saint \"Mary's\", CA");
  TPicks key;
  first_team_key(key, 3);
  write_varied_pool(pool, key, 12, 100, 7);
  pool.write("SETUP.QVS", setup);
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY020.QVR", "O'Hara, Jr", "Ann \"Q\"", p);

  const TBatchRun r = run_batch_in(pool.dir(), "chances --csv chances.csv --rooting rooting.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = lines_of(pool.read("rooting.csv"));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0],
            "file,last_name,first_name,game,team_a,team_b,chance_if_a,chance_if_b,seeded_if_a,"
            "seeded_if_b");
  // Chance alone or tied of each contender, by file.
  std::map<std::string, double> now;
  for (const std::string& line : lines_of(pool.read("chances.csv"))) {
    const auto f = quoted_fields(line);
    if (f.size() == 14 && f[0] != "file" && std::stoull(f[7]) + std::stoull(f[8]) > 0)
      now[f[0]] = std::stod(f[10]) + std::stod(f[11]);
  }
  ASSERT_TRUE(now.count("ENTRY020.QVR"));
  ASSERT_EQ(rows.size(), 1 + 4 * now.size());
  bool quoted_row = false;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]);
    const auto f = quoted_fields(rows[i]);
    ASSERT_EQ(f.size(), 10u);
    ASSERT_TRUE(now.count(f[0]));
    const int game = std::stoi(f[3]);
    EXPECT_GE(game, 57);
    EXPECT_LE(game, 60);
    // Either team wins in half of the outcomes.
    EXPECT_NEAR((std::stod(f[6]) + std::stod(f[7])) / 2, now[f[0]], 1e-6);
    if (f[0] == "ENTRY020.QVR" && game == 57) {
      quoted_row = true;
      EXPECT_EQ(rows[i].substr(0, rows[i].find(",57,")),
                "ENTRY020.QVR,\"O'Hara, Jr\",\"Ann \"\"Q\"\"\"");
      EXPECT_EQ(f[4], "Saint \"Mary's\", CA");
      EXPECT_EQ(f[5], "Team08");
    }
  }
  EXPECT_TRUE(quoted_row);

  // Game 57 won by its first team, written into the key: the chances of
  // that run are the guide's chance_if_a.
  std::map<std::string, std::pair<double, double>> if_a;  // file: chance, seeded
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto f = quoted_fields(rows[i]);
    if (f[3] == "57") if_a[f[0]] = {std::stod(f[6]), std::stod(f[8])};
  }
  key[3][0] = 0;
  write_key(pool, key);
  ASSERT_EQ(run_batch_in(pool.dir(), "chances --csv fixed.csv").status, 0);
  int checked = 0;
  for (const std::string& line : lines_of(pool.read("fixed.csv"))) {
    const auto f = quoted_fields(line);
    if (f.size() != 14 || !if_a.count(f[0])) continue;
    EXPECT_NEAR(if_a[f[0]].first, std::stod(f[10]) + std::stod(f[11]), 1e-6) << f[0];
    EXPECT_NEAR(if_a[f[0]].second, std::stod(f[12]) + std::stod(f[13]), 1e-6) << f[0];
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(if_a.size()));

  // Not over a pool file, nor over the other CSV.
  for (const char* args : {"chances --rooting SETUP.QVS", "chances --rooting entry001.qvr",
                           "chances --csv same.csv --rooting same.csv"}) {
    SCOPED_TRACE(args);
    const TBatchRun refused = run_batch_in(pool.dir(), args);
    EXPECT_EQ(refused.status, 2);
  }
  EXPECT_EQ(pool.read("SETUP.QVS"), setup);
}

// A pool that pays out: the parts carry the expected winnings, so the
// merged table and CSV have them as one run's do.
TEST(BatchChances, ShardsOfAPoolThatPaysOutMergeIntoOneRun) {
  TestPool pool;
  TPicks p;
  first_team_key(p, 2);
  write_varied_pool(pool, p, 40, 300, 12);
  pool.write("POOL.QVS", "fee = 7.50\npayouts = 50,30,20\n");
  ASSERT_EQ(run_batch_in(pool.dir(), "chances --csv one.csv").status, 0);
  const std::string table = pool.read("CHANCES.TXT");
  const std::string csv = pool.read("one.csv");
  ASSERT_NE(csv.find("expected,seeded_expected"), std::string::npos);
  for (int count : {1, 3, 8}) {
    SCOPED_TRACE(std::to_string(count) + " shards");
    std::string parts;
    for (int k = 1; k <= count; ++k) {
      const std::string name = "part" + std::to_string(k);
      ASSERT_EQ(run_batch_in(pool.dir(), "chances --shard " + std::to_string(k) + "/" +
                                             std::to_string(count) + " --out " + name)
                    .status,
                0);
      parts += " " + name;
    }
    pool.write("CHANCES.TXT", "");
    const TBatchRun merged = run_batch_in(pool.dir(), "chances --merge" + parts + " --csv m.csv");
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(pool.read("CHANCES.TXT"), table);
    EXPECT_EQ(pool.read("m.csv"), csv);
  }
  // The fee changed since the shards ran: refused.
  pool.write("POOL.QVS", "fee = 5\npayouts = 50,30,20\n");
  const TBatchRun refused = run_batch_in(pool.dir(),
                                         "chances --merge part1 part2 part3 part4 "
                                         "part5 part6 part7 part8");
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("under another fee"), std::string::npos) << refused.err;
}

// Shards as an operator runs them, one process each: the merged parts write
// the bytes one run writes, for 1, 3 and 8 shards; parts that do not make one
// run are refused and write nothing.
TEST(BatchChances, ShardsMergeIntoTheFilesOfOneRun) {
  TestPool pool;
  TPicks p;
  first_team_key(p, 2);  // fifteen games open
  write_varied_pool(pool, p, 40, 300, 11);
  ASSERT_EQ(run_batch_in(pool.dir(), "chances --csv one.csv --rooting one_r.csv").status, 0);
  const std::string table = pool.read("CHANCES.TXT");
  const std::string csv = pool.read("one.csv");
  const std::string rooting = pool.read("one_r.csv");
  const auto parts = [](int count, const char* name) {
    std::string list;
    for (int k = 1; k <= count; ++k) list += " " + std::string(name) + std::to_string(k);
    return list;
  };
  for (int count : {1, 3, 8}) {
    SCOPED_TRACE(std::to_string(count) + " shards");
    for (int k = 1; k <= count; ++k) {
      const TBatchRun shard =
          run_batch_in(pool.dir(), "chances --threads 2 --shard " + std::to_string(k) + "/" +
                                       std::to_string(count) + " --out part" + std::to_string(k));
      ASSERT_EQ(shard.status, 0) << shard.err;
    }
    pool.write("CHANCES.TXT", "");
    const TBatchRun merged =
        run_batch_in(pool.dir(), "chances --merge" + parts(count, "part") +
                                     " --csv merged.csv --rooting merged_r.csv");
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(pool.read("CHANCES.TXT"), table);
    EXPECT_EQ(pool.read("merged.csv"), csv);
    EXPECT_EQ(pool.read("merged_r.csv"), rooting);
  }

  // part1 to part8 are the 8 shards now, part9 shard 1 of 3; then the pool
  // gets one entry more, and the parts are of another pool.
  ASSERT_EQ(run_batch_in(pool.dir(), "chances --shard 1/3 --out part9").status, 0);
  pool.write("CHANCES.TXT", "kept");
  // A file of zeros past the most a part can hold, with no disk taken for it.
  pool.write("huge", "");
  std::filesystem::resize_file(pool.path("huge"), (std::uintmax_t{256} << 20) + 1);
  struct TCase {
    std::string args, message;
  };
  const TCase same_pool[] = {
      {"chances --merge part1 part2 part3 part4 part5 part6 part7", "shard 8 of 8 is missing"},
      {"chances --merge part1 part1", "part1 and part1 are both shard 1 of 8"},
      {"chances --merge part9 part2", "part9 is shard 1 of 3 but part2 is shard 2 of 8"},
      {"chances --merge nothing", "could not read the part nothing"},
      {"chances --merge part1 huge", "the part huge is longer than a part can be (256 MiB)"},
      {"chances --merge", "--merge takes the part files"},
      {"chances --shard 1/3", "--shard K/N and --out PART go together"},
      {"chances --shard 4/3 --out x", "--shard takes K/N"},
      {"chances --shard 1/3 --out x --csv y.csv", "give --csv and --rooting to --merge"},
      {"chances --shard 1/3 --out RESULT.QVR", "--out names one of the pool's files"},
      {"chances --shard 1/3 --out x --merge part1", "give one of them"},
  };
  const TCase other_pool[] = {
      {"chances --merge" + parts(8, "part"), "part1 is a part of another pool"},
  };
  for (const auto& cases :
       {std::span<const TCase>(same_pool), std::span<const TCase>(other_pool)}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.args);
      const TBatchRun refused = run_batch_in(pool.dir(), c.args);
      EXPECT_NE(refused.status, 0);
      EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
    }
    first_team_bracket(p);
    write_entry(pool, "ENTRY050.QVR", "NEW", "ENTRY", p);
  }
  EXPECT_EQ(pool.read("CHANCES.TXT"), "kept");
}

}  // namespace
