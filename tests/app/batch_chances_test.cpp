// quorvane-batch chances against the scoring run's own play-out of the last
// seven games: the entries that can finish first are those the standings do
// not mark "ME", and each one's winning outcomes are the cases of
// OUTCOMES.TXT that name it. Any number of threads writes the same files.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/batch_run.h"
#include "support/brackets.h"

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

TEST(BatchChances, AgreesWithThePlayedOutCasesAndTheMarkers) {
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_key(p, 3);  // seven games open
  write_key(pool, p);
  for (int i = 0; i < 14; ++i) {
    varied_bracket(p, 100u + static_cast<unsigned>(i) * 7u);
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    write_entry(pool, name, "LAST" + std::to_string(i), "FIRST" + std::to_string(i), p);
  }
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

}  // namespace
