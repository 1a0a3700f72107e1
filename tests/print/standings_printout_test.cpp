// Scoring/Print Score's pages: the window's standings page as it is, with a
// title line, the legend of "ME", page numbers and team names in full.
#include "print/standings_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/headless/recording_dc.h"
#include "scoring/standings_page.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/setup_text.h"
#include "support/test_pool.h"
#include "ui/standings_texts.h"

namespace {

std::vector<std::string> texts_of(const TRecordingDC& page) {
  std::vector<std::string> out;
  for (const TDrawOp& op : page.Texts()) out.push_back(op.text);
  return out;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A pool of 120 entries (three pages) with two rounds of the key decided.
class PrintedStandings : public ::testing::Test {
 protected:
  void SetUp() override {
    pool.write("SETUP.QVS", long_names_setup());
    TPicks p;
    first_team_key(p, 2);
    write_key(pool, p);
    for (int i = 0; i < 120; ++i) {
      varied_bracket(p, 7u + static_cast<unsigned>(i));
      char name[16];
      std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
      write_entry(pool, name, "LAST" + std::to_string(i), "FIRST", p);
    }
  }
  const TPrintJobRecord& print_score() {
    window = std::make_unique<TMyWindow>();
    pool.ui.Clear();
    window->CmScorePrint();
    EXPECT_EQ(pool.ui.printJobs.size(), 1u);
    return pool.ui.printJobs.at(0);
  }
  TestPool pool;
  std::unique_ptr<TMyWindow> window;
};

TEST_F(PrintedStandings, TitleLegendPageNumbersAndTeamsInFull) {
  pool.write("POOL.QVS", "name = Caf\xC3\xA9 Pool 2027\n");
  const TPrintJobRecord& job = print_score();
  ASSERT_EQ(job.pages.size(), 3u);
  for (std::size_t page = 0; page < 3; ++page) {
    const std::vector<std::string> texts = texts_of(job.pages[page]);
    EXPECT_TRUE(has(texts, "Caf\xC3\xA9 Pool 2027: standings after 48 of 63 games")) << page;
    EXPECT_TRUE(has(texts, "page " + std::to_string(page + 1) + " of 3")) << page;
    // The legend, wrapped, in the words of the marker's rule.
    std::string legend;
    for (const std::string& t : texts)
      if (!legend.empty() || t.rfind("ME marks", 0) == 0) legend += (legend.empty() ? "" : " ") + t;
    EXPECT_EQ(legend.substr(0, legend.rfind('.') + 1).rfind(kPrintedMeLegend, 0), 0u) << legend;
    // The header over team cells as wide as the longest name, 19 characters.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].substr(57), "Final               Rnr Up");
  }
  // The finalists in full: every line holds whole names.
  const std::vector<std::string> first = texts_of(job.pages[0]);
  bool whole = false;
  for (std::size_t i = 1; i <= 50; ++i) {
    ASSERT_EQ(first[i].substr(0, 57).size(), 57u);
    whole = whole || first[i].find("Fairleigh Dickinson ") == 57 ||
            first[i].find("Longwood University ") == 57;
  }
  EXPECT_TRUE(whole);
}

TEST_F(PrintedStandings, WithoutAPoolNameOrLongNames) {
  pool.write("SETUP.QVS", standard_setup());
  const TPrintJobRecord& job = print_score();
  ASSERT_EQ(job.pages.size(), 3u);
  const std::vector<std::string> texts = texts_of(job.pages[1]);
  EXPECT_TRUE(has(texts, "Standings after 48 of 63 games"));
  EXPECT_TRUE(has(texts, "page 2 of 3"));
  // Names of ten characters or fewer: the lines as the window draws them.
  EXPECT_EQ(texts[0], kStandingsHeader);
  EXPECT_EQ(texts[1].size(), 78u);
}

// The team cells widen on paper only: the standings file is the same
// whatever the team names and whether it is printed.
TEST_F(PrintedStandings, TheStandingsFileStaysAsTheScoringRunWritesIt) {
  print_score();
  const std::string printed = pool.read("SCORE.TXT");
  pool.write("SETUP.QVS", standard_setup());
  window = std::make_unique<TMyWindow>();
  window->CmScoreBegin();
  EXPECT_EQ(pool.read("SCORE.TXT"), printed);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.find("Fairleigh"), std::string::npos);
}

TEST(WrappedLines, BreaksBetweenWordsCountingCharacters) {
  EXPECT_EQ(wrapped_lines("\xC3\xA9\xC3\xA9 aa bbb", 5),
            (std::vector<std::string>{"\xC3\xA9\xC3\xA9 aa", "bbb"}));
  EXPECT_EQ(wrapped_lines("longerthanwidth x", 4),
            (std::vector<std::string>{"longerthanwidth", "x"}));
  EXPECT_TRUE(wrapped_lines("", 10).empty());
}

}  // namespace
