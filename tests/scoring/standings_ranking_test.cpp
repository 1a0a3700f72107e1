// The ranking worked out in memory against the rescanning passes of
// get_next_contstnt, on generated standings files full of ties and odd lines.
#include "scoring/standings_ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/pool_settings.h"
#include "core/text_helpers.h"
#include "scoring/standings_page.h"
#include "support/reference_ranking.h"
#include "support/score_lines.h"
#include "sys/file_input.h"

namespace {

TEST(GetNextContstnt, TakesTheNextContestantAfterThePreviousOne) {
  char name[kRankingKeyLength + 1] = "";
  char str[kStandingsLineLimit] = "";
  int cur = -1;
  const std::string a = score_line({"A", "", 0, 0, 50});
  const std::string b = score_line({"B", "", 1, 1, 50});
  const std::string c = score_line({"C", "", 2, 2, 60});
  // First pass: the highest total wins.
  EXPECT_EQ(get_next_contstnt(999, cur, "", name, a.c_str(), str), 1);
  EXPECT_EQ(get_next_contstnt(999, cur, "", name, c.c_str(), str), 1);
  EXPECT_EQ(get_next_contstnt(999, cur, "", name, b.c_str(), str), 0);
  EXPECT_EQ(cur, 60);
  EXPECT_EQ(std::string(str), c);
  EXPECT_EQ(std::string(name), c.substr(0, 45));
  // After A (total 50): C ranks before, A was chosen, B comes next.
  const std::string a_key = a.substr(0, 45);
  cur = -1;
  name[0] = '\0';
  EXPECT_EQ(get_next_contstnt(50, cur, a_key.c_str(), name, c.c_str(), str), 0);
  EXPECT_EQ(get_next_contstnt(50, cur, a_key.c_str(), name, a.c_str(), str), 0);
  EXPECT_EQ(get_next_contstnt(50, cur, a_key.c_str(), name, b.c_str(), str), 1);
}

TEST(StandingsTotal, ReadsColumn76) {
  const std::string line = score_line({"A", "", 0, 0, 127});
  EXPECT_EQ(standings_total(line.c_str()), 127);
  EXPECT_EQ(standings_total(line.substr(0, 76).c_str()), 0);
  EXPECT_EQ(standings_total((line.substr(0, 76) + "  x").c_str()), 0);
  EXPECT_EQ(standings_total((line.substr(0, 76) + "1234").c_str()), 1234);
}

// A generated standings file: real lines with many ties, and now and then the
// lines a hand-edited file may hold.
std::string generate_score_file(std::mt19937& rng, int n, bool odd_lines) {
  static const char* lasts[] = {
      "SMITH", "BAKER", "BAKERS", "baker", "\xc9MILE", "ABCDEFGHIJKLMNOPQRST", "O NEIL"};
  static const char* firsts[] = {"", "ANN", "JOHN", "Al", "MARY ANN"};
  auto pick = [&](int hi) { return std::uniform_int_distribution<int>(0, hi - 1)(rng); };
  const int base = pick(150);
  std::string out;
  for (int i = 0; i < n; ++i) {
    TScoreLine s;
    s.last = lasts[pick(7)];
    s.first = firsts[pick(5)];
    // Sequence numbers as written, but now and then one used twice.
    s.seq = pick(10) == 0 && i > 0 ? pick(i) : i;
    s.entry = pick(1000);
    s.total = base + pick(4);
    s.remain = pick(60);
    s.fin = pick(66) - 1;
    s.rup = pick(66) - 1;
    std::string line = score_line(s);
    if (odd_lines) {
      switch (pick(40)) {
        case 0:
          line.replace(76, 3,
                       std::to_string(std::vector<int>{-1, -5, 999, 1000}[pick(4)]).substr(0, 3));
          break;
        case 1:
          line.replace(76, 3, "abc");
          break;
        case 2:
          line = line.substr(0, static_cast<std::size_t>(pick(80))) + "\n";
          break;
        case 3:
          line = "\n";
          break;
        case 4:
          line.insert(line.size() - 1, "\r");
          break;
        case 5:
          line.insert(60, std::string(150, '9'));
          break;  // read in two parts
        case 6:
          if (!out.empty()) line = out.substr(out.rfind('\n', out.size() - 2) + 1);
          break;
        case 7:
          line.replace(75, 5, "1200 ");
          break;
        default:
          break;
      }
    }
    out += line;
  }
  // Rarely a line that begins with a zero byte: its key is empty.
  if (odd_lines && n > 0 && pick(15) == 0) out.insert(0, std::string(1, '\0') + "X\n");
  return out;
}

std::vector<TRankedLine> fast_positions(const TStandingsRanking& r, int first, int last) {
  std::vector<TRankedLine> out;
  for (int pos = std::max(first, 0); pos < std::max(last, 1); ++pos) {
    const TRankedView line = r.At(pos);
    if (!line.line) break;
    out.push_back({line.place, std::string(line.line, line.length)});
  }
  return out;
}

TEST(StandingsRanking, MatchesTheRescanningPassesOnGeneratedFiles) {
  TestFolder pool;
  std::mt19937 rng(20260);
  for (int round = 0; round < 160; ++round) {
    const int n = std::uniform_int_distribution<int>(0, 130)(rng);
    const bool odd = round % 2 == 1;
    pool.write("SCORE.TXT", generate_score_file(rng, n, odd));
    TStandingsRanking ranking;
    ASSERT_TRUE(ranking.Load("SCORE.TXT"));
    std::FILE* fh = open_input("SCORE.TXT");
    ASSERT_NE(fh, nullptr);
    const int pages = n / kLinesPerPage + 2;
    for (int page = 0; page <= pages; ++page) {
      const int first = (page - 1) * kLinesPerPage;
      const auto expected = rank_by_rescanning(fh, first, first + kLinesPerPage);
      ASSERT_EQ(fast_positions(ranking, first, first + kLinesPerPage), expected)
          << "file " << round << " (" << n << " lines), page " << page;
    }
    std::fclose(fh);
  }
}

// The layout of the standings line under rules: the usual one wherever its
// fields hold the figures, wider fields only where they cannot.
TEST(StandingsLayout, WidensOnlyTheFieldsThatCannotHoldTheFigures) {
  const struct {
    const char* settings;
    std::array<int, kRounds> rounds;
    int total;
    int total_column;
  } cases[] = {
      {"", {2, 2, 2, 2, 2, 2}, 3, 76},
      {"points = 3,3,3,3,3,3\n", {2, 2, 2, 2, 2, 2}, 3, 76},             // 96 a round, 189 in all
      {"points = 4,4,4,4,4,4\n", {3, 2, 2, 2, 2, 2}, 3, 77},             // 128 in round 1
      {"bonus = seed\n", {3, 3, 3, 2, 2, 2}, 4, 79},                     // 1200 in all
      {"bonus = seed-times\n", {3, 3, 3, 3, 3, 3}, 4, 82},               // 3072 in all
      {"points = 40,80,160,320,640,1000\n", {4, 4, 4, 4, 4, 4}, 4, 88},  // 7400 in all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    const TPoolSettingsRead read = parse_pool_settings(c.settings);
    ASSERT_TRUE(read.ok()) << read.error;
    const TStandingsLayout layout = standings_layout(read.settings.rules);
    EXPECT_EQ(layout.round_width, c.rounds);
    EXPECT_EQ(layout.total_width, c.total);
    EXPECT_EQ(layout.total_column(), c.total_column);
    EXPECT_TRUE(standings_fields_hold(read.settings.rules));
    // A line holds its figures where the layout says, and ranks by them.
    TEntryScore s;
    for (int r = 0; r < kRounds; ++r) s.round[r] = 1;
    s.total = layout.highest_total();
    s.remaining = 7;
    std::string text;
    append_standings_line(text, standings_names("B", ""), 0, standings_file_field("ENTRY000.QVR"),
                          s, layout);
    s.total = 5;
    append_standings_line(text, standings_names("A", ""), 1, standings_file_field("ENTRY001.QVR"),
                          s, layout);
    EXPECT_EQ(standings_total(text.c_str(), text.find('\n'),
                              static_cast<std::size_t>(layout.total_column())),
              layout.highest_total());
    TStandingsRanking ranking;
    ranking.LoadText(text, {}, layout);
    ASSERT_EQ(ranking.Count(), 2);
    EXPECT_EQ(std::string(ranking.At(0).line, 1), "B");
  }
  EXPECT_EQ(standings_header(TStandingsLayout{}), kStandingsHeader);
  TPoolRules huge;
  huge.points = {1000, 1000, 1000, 1000, 1000, 1000};
  huge.bonus = TBonus::SeedTimes;
  EXPECT_FALSE(standings_fields_hold(huge));
}

TEST(StandingsRanking, EqualKeysAndTotalsAppearOnce) {
  TestFolder pool;
  const std::string a = score_line({"SMITH", "JOHN", 1, 10, 40, 5});
  const std::string a_again = score_line({"SMITH", "JOHN", 1, 11, 40, 6});  // same key
  const std::string b = score_line({"SMITH", "JOHN", 1, 12, 30});           // same key, lower total
  pool.write("SCORE.TXT", a + a_again + b);
  TStandingsRanking r;
  ASSERT_TRUE(r.Load("SCORE.TXT"));
  ASSERT_EQ(r.Count(), 2);
  EXPECT_EQ(r.At(0).line, a);  // the first of the two
  EXPECT_EQ(r.At(1).line, b);
  EXPECT_EQ(r.At(1).place, 2);
  EXPECT_EQ(r.At(2).line, nullptr);
}

// A pool's standings are read whole; a file longer than any pool's is not
// read on into gigabytes, and ranks nothing.
TEST(StandingsRanking, AFileLongerThanAnyPoolsStandingsIsNotRanked) {
  TestFolder pool;
  std::string full;
  for (int i = 0; i < 1000; ++i) full += score_line({"SMITH", "JOHN", i, i, 40});
  pool.write("SCORE.TXT", full);
  TStandingsRanking r;
  ASSERT_TRUE(r.Load("SCORE.TXT"));
  EXPECT_EQ(r.Count(), 1000);
  EXPECT_FALSE(r.TooLong());

  pool.write("SCORE.TXT", full + std::string(kStandingsFileLimit - full.size() + 1, '\n'));
  EXPECT_FALSE(r.Load("SCORE.TXT"));
  EXPECT_TRUE(r.TooLong());
  EXPECT_FALSE(r.Loaded());
  EXPECT_EQ(r.At(0).line, nullptr);
}

}  // namespace
