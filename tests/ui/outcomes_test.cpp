// Playing out the open games of the last three rounds in a scoring run: the
// report, the contenders and the winners of each case.
#include "scoring/outcomes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/message_box.h"
#include "scoring/scoring_globals.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"

namespace {

using Game = std::pair<int, int>;  // round index, slot
// Index 3 is the round of four games, 4 the round of two, and 5 the final. These seven are the
// games the tests leave open.
const Game kQ0{3, 0}, kQ1{3, 1}, kQ2{3, 2}, kQ3{3, 3}, kS0{4, 0}, kS1{4, 1}, kF{5, 0};

class Outcomes : public ::testing::Test {
 protected:
  // The setup text is a parameter so that a derived fixture can change the team names before a
  // window is built.
  explicit Outcomes(const std::string& setup = standard_setup()) { pool.write("SETUP.QVS", setup); }
  // Kept out of the constructor so that a test can write its settings first. The clear drops
  // messages from building the window.
  void make_window() {
    w = std::make_unique<TMyWindow>();
    pool.ui.Clear();
  }
  // Writes a key with just these games open and scores the pool against it. The window is built on
  // the first call and reused by later ones, so a test can run several keys in turn.
  void run(const std::vector<Game>& open) {
    TPicks key;
    key_with_open(key, open);
    write_key(pool, key);
    if (!w) make_window();
    w->CmScoreBegin();
  }
  // The cases of the report: each a list of its lines, the empty line dropped.
  std::vector<std::vector<std::string>> cases() const {
    // An empty line closes one case and opens the next, so a report of two cases gives three
    // groups, the last one empty. That last group is checked and dropped.
    std::vector<std::vector<std::string>> out(1);
    for (const auto& line : lines_of(pool.read("OUTCOMES.TXT"))) {
      if (line.empty()) {
        out.emplace_back();
      } else {
        out.back().push_back(line);
      }
    }
    EXPECT_TRUE(out.back().empty()) << "the report ends with an empty line";
    out.pop_back();
    return out;
  }
  TestPool pool;
  std::unique_ptr<TMyWindow> w;
};

// Builds a game as the report prints it: the text, at least one blank, then blanks up to 22
// characters. "Team00/Team08" has 13 characters and gets 9 blanks; a text of 22 or more gets just
// the one.
std::string cell(const std::string& text) {
  std::string c = text + " ";
  while (c.size() < 22) c += ' ';
  return c;
}

TEST_F(Outcomes, ReportLayoutForOneTwoThreeSixAndSevenOpenGames) {
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  const std::vector<std::vector<Game>> sets = {{kF},
                                               {kS1, kF},
                                               {kS0, kS1, kF},
                                               {kQ0, kQ1, kQ2, kS0, kS1, kF},
                                               {kQ0, kQ1, kQ2, kQ3, kS0, kS1, kF}};
  for (const auto& open : sets) {
    const std::size_t n = open.size();
    SCOPED_TRACE(std::to_string(n) + " open games");
    run(open);
    ASSERT_EQ(w->scoring_done, 1);
    const auto all = cases();
    // Each open game can go two ways, so n games make 2^n cases: 2 for one game, 128 for seven.
    ASSERT_EQ(all.size(), 1u << n);
    // Three games go on a line, rounded up: 6 games take (6 + 2) / 3 = 2 lines, 7 take 3.
    const std::size_t game_lines = (n + 2) / 3;
    for (std::size_t k = 0; k < all.size(); ++k) {
      const auto& c = all[k];
      ASSERT_GE(c.size(), game_lines);
      const std::string prefix = "Case #" + std::to_string(k + 1) + ":";
      // The label fills 11 columns whatever the number: "Case #1:" has 8 characters and 3 blanks,
      // "Case #128:" has 10 and 1.
      EXPECT_EQ(c[0].substr(0, 11), prefix + std::string(11 - prefix.size(), ' '));
      for (std::size_t l = 0; l < game_lines; ++l) {
        // Full lines have three cells and the last has what remains: 7 - 3 * 2 = 1 for seven
        // games, 6 - 3 * 1 = 3 for six.
        const std::size_t cells = l + 1 < game_lines ? 3 : n - 3 * (game_lines - 1);
        // The width counts the blanks after the last cell too, so a line of three cells has 11 +
        // 66 = 77 characters.
        EXPECT_EQ(c[l].size(), 11 + 22 * cells) << "case " << k + 1 << " line " << l;
        if (l > 0) {
          EXPECT_EQ(c[l].substr(0, 11), std::string(11, ' '));
        }
      }
    }
    EXPECT_EQ(pool.ui.messages.back().text, "All Possible results found in OUTCOMES.TXT");
    EXPECT_EQ(pool.ui.messages.back().caption, "Results");
    EXPECT_EQ(pool.ui.messages.back().type, MB_OK | MB_ICONEXCLAMATION);
  }
}

TEST_F(Outcomes, TheFirstCasesOfAllSevenOpenGames) {
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  // The second entry has team 8 where the first has team 0 in the open games, which makes it the
  // winner of case 2. Its empty first name leaves the separating blank at the start of " BAKER".
  carry(p, 8, 5);
  write_entry(pool, "ENTRY001.QVR", "BAKER", "", p);
  run({kQ0, kQ1, kQ2, kQ3, kS0, kS1, kF});
  const auto all = cases();
  ASSERT_EQ(all.size(), 128u);
  const std::string indent(11, ' ');
  // A cell names the winner first. In case 1 the first team wins each open game; case 2 turns only
  // the first open game round, and team 8 then takes team 0's place in the later pairs.
  EXPECT_EQ(
      all[0],
      (std::vector<std::string>{
          "Case #1:   " + cell("Team00/Team08") + cell("Team16/Team24") + cell("Team32/Team40"),
          indent + cell("Team48/Team56") + cell("Team00/Team16") + cell("Team32/Team48"),
          indent + cell("Team00/Team32"), "ANN ADAMS"}));
  EXPECT_EQ(
      all[1],
      (std::vector<std::string>{
          "Case #2:   " + cell("Team08/Team00") + cell("Team16/Team24") + cell("Team32/Team40"),
          indent + cell("Team48/Team56") + cell("Team08/Team16") + cell("Team32/Team48"),
          indent + cell("Team08/Team32"), " BAKER"}));
  // Labels with two and three digits still end at column 11.
  EXPECT_EQ(all[9][0].substr(0, 11), "Case #10:  ");
  EXPECT_EQ(all[99][0].substr(0, 11), "Case #100: ");
  // An entry is marked once it wins some case, and slot 2, which has no entry, stays 0.
  EXPECT_EQ(winner_list[0], 1);
  EXPECT_EQ(winner_list[1], 1);
  EXPECT_EQ(winner_list[2], 0);
}

// Under the final-total tie-breaker, once the key holds the final's total,
// the winners of a case tied on points are the nearest guesses; without the
// tie-breaker, or without the total, every tied contender wins.
TEST_F(Outcomes, TheTieBreakerChoosesAmongTiedWinnersOnceTheKeysTotalIsKnown) {
  TPicks p;
  // Both entries have the same picks, so they tie on points in each case and only their guesses,
  // 150 and 140, can part them.
  first_team_bracket(p);
  pool.write("ENTRY001.QVR",
             entry_file_text("ENTRY001.QVR", "ADAMS", "ANN", p) + "TIE-BREAK 150\n");
  pool.write("ENTRY003.QVR", entry_file_text("ENTRY003.QVR", "", "CY", p) + "TIE-BREAK 140\n");
  TPicks key;
  key_with_open(key, {kF});
  // With a total of 143 the guess 140 is 3 off and 150 is 7 off; with 147 it is the other way
  // round.
  const struct {
    const char* settings;
    const char* key_total;
    std::vector<std::string> winners;
  } cases_[] = {
      {"", "TIE-BREAK 143\n", {"ANN ADAMS", "CY "}},
      {"tie-breaker = final-total\n", "", {"ANN ADAMS", "CY "}},
      {"tie-breaker = final-total\n", "TIE-BREAK 143\n", {"CY "}},  // 3 off, against 7
      {"tie-breaker = final-total\n", "TIE-BREAK 147\n", {"ANN ADAMS"}},
  };
  for (const auto& c : cases_) {
    SCOPED_TRACE(std::string(c.settings) + c.key_total);
    pool.write("POOL.QVS", c.settings);
    pool.write("RESULT.QVR", key_file_text(key) + c.key_total);
    // A new window for each row, built after its settings and key are in the pool.
    make_window();
    w->CmScoreBegin();
    ASSERT_EQ(w->scoring_done, 1);
    const auto all = cases();
    ASSERT_EQ(all.size(), 2u);
    // One open game takes one line, so the lines after the first are the winners.
    for (const auto& one : all)
      EXPECT_EQ(std::vector<std::string>(one.begin() + 1, one.end()), c.winners);
    // The winners are in entry order, so ANN can only come first and CY only last. The slots are
    // those of the file numbers, 1 and 3.
    EXPECT_EQ(winner_list[1], c.winners.front() == "ANN ADAMS" ? 1 : 0);
    EXPECT_EQ(winner_list[3], c.winners.back() == "CY " ? 1 : 0);
  }
}

TEST_F(Outcomes, TiesListEveryTiedContenderInListOrder) {
  TPicks p;
  first_team_bracket(p);
  // Written in reverse order, so the order of the winners below comes from the entry list and not
  // from the order of writing.
  write_entry(pool, "ENTRY003.QVR", "", "CY", p);
  write_entry(pool, "ENTRY001.QVR", "ADAMS", "ANN", p);
  run({kF});
  const auto all = cases();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0],
            (std::vector<std::string>{"Case #1:   " + cell("Team00/Team32"), "ANN ADAMS", "CY "}));
  EXPECT_EQ(all[1],
            (std::vector<std::string>{"Case #2:   " + cell("Team32/Team00"), "ANN ADAMS", "CY "}));
  EXPECT_EQ(winner_list[1], 1);
  EXPECT_EQ(winner_list[3], 1);
}

TEST_F(Outcomes, OnlyContendersArePlayedOut) {
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  // Team 1 in every game from the first round on: out of every decided game.
  carry(p, 1, 5);
  // This entry is wrong in the decided games of slot 0, and its pick for the final, team 1, can no
  // longer win.
  p[1][0] = p[2][0] = p[3][0] = p[4][0] = 1;
  write_entry(pool, "ENTRY001.QVR", "BAKER", "BOB", p);
  // Right in every decided game, the other way in the open ones.
  first_team_bracket(p);
  // Team 48 wins both open games here, while the first entry has teams 32 and 0. Each of the two
  // is therefore best in some case.
  p[4][1] = 48;
  p[5][0] = 48;
  write_entry(pool, "ENTRY002.QVR", "CLARK", "CY", p);
  run({kS1, kF});
  // The list of contenders holds one file name a line, in entry order, without ENTRY001.QVR.
  EXPECT_EQ(pool.read("NME_FLS.LST"), "ENTRY000.QVR\nENTRY002.QVR\n");
  for (const auto& c : cases())
    for (const auto& line : c) EXPECT_EQ(line.find("BAKER"), std::string::npos);
  EXPECT_EQ(winner_list[0], 1);
  EXPECT_EQ(winner_list[1], 0);
  EXPECT_EQ(winner_list[2], 1);
  // The standings line of each contender is in the work file of the last case.
  EXPECT_EQ(lines_of(pool.read("POC_TMP.TXT")).size(), 2u);
}

TEST_F(Outcomes, WithoutEntriesEveryCaseHasOnlyItsGames) {
  run({kS0, kS1, kF});
  // Three games fit on one line, and no winner lines follow it.
  for (const auto& c : cases()) EXPECT_EQ(c.size(), 1u);
  EXPECT_EQ(pool.read("NME_FLS.LST"), "");
  EXPECT_EQ(max_score, 0);
  // ASSERT stops at the first wrong slot instead of reporting each one.
  for (int i = 0; i < kMaxEntries; ++i) ASSERT_EQ(winner_list[i], 0) << i;
}

// A key handed over directly may hold a decided game whose feeders are open:
// it keeps the key's winner in every case.
TEST_F(Outcomes, ADecidedLaterGameKeepsItsWinner) {
  make_window();
  TPicks key;
  key_with_open(key, {kQ0, kQ1, kF});
  // The key goes straight to the playing out, without passing through a key file. Both feeders of
  // game {4, 0} are open here, though the game itself is decided.
  w->compute_perm_outcomes(key);
  const auto all = cases();
  ASSERT_EQ(all.size(), 8u);
  for (const auto& c : all) {
    // 11 for the label and 44 for two cells lead to the third cell, the final. Team 0 must be in
    // it even in the cases where it loses its open game in round index 3.
    const std::string final_cell = c[0].substr(11 + 44, 22);
    EXPECT_TRUE(final_cell == cell("Team00/Team32") || final_cell == cell("Team32/Team00"))
        << final_cell;
  }
}

class LongNames : public Outcomes {
 protected:
  // Static because it runs before the base class is constructed, when no member may be used yet.
  static std::string setup() {
    std::string s = standard_setup();
    // The first seven characters are "Team00" and its line feed. The new name has 19 letters, so
    // the other teams keep their lines.
    s.replace(0, 7, "A_VERY_LONG_NAME_19\n");  // team 0
    return s;
  }
  LongNames() : Outcomes(setup()) {}
};

TEST_F(LongNames, ALongPairIsWrittenWholeAndTheNextCellFollowsIt) {
  run({kS0, kS1, kF});
  const auto all = cases();
  ASSERT_EQ(all.size(), 8u);
  // 19 + 1 + 6 = 26 characters and a blank make 27, past the 22 of a cell. Nothing is cut, and the
  // following cells move right.
  const std::string pair = "A_VERY_LONG_NAME_19/Team16 ";
  EXPECT_EQ(all[0][0],
            "Case #1:   " + pair + cell("Team32/Team48") + cell("A_VERY_LONG_NAME_19/Team32"));
}

TEST_F(Outcomes, FilesThatCannotBeWrittenEndTheProgram) {
  struct Case {
    const char* file;
    const char* text;
    unsigned type;
  };
  // The message for the name list has another icon than the other two, so each case carries its
  // own type.
  const Case cases[] = {
      {"OUTCOMES.TXT", "Could not open the possible outcome output file",
       MB_OK | MB_ICONEXCLAMATION},
      {"NME_FLS.LST", "Could not open the file name list file", MB_OK | MB_ICONQUESTION},
      {"POC_TMP.TXT", "Could not open the possible outcome temporary results file",
       MB_OK | MB_ICONEXCLAMATION},
  };
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A directory under the file's name makes opening it for writing fail. Whatever an earlier run
    // left there has to go first.
    std::filesystem::remove_all(pool.path(c.file));
    std::filesystem::create_directory(pool.path(c.file));
    pool.ui.Clear();
    try {
      // Ending the program arrives here as an exception, so the line after this one is reached
      // only if scoring went on.
      run({kF});
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnded& e) {
      EXPECT_EQ(e.status, 0);
    }
    ASSERT_FALSE(pool.ui.messages.empty());
    EXPECT_EQ(pool.ui.messages.back().text, c.text);
    EXPECT_EQ(pool.ui.messages.back().caption, "File Error");
    EXPECT_EQ(pool.ui.messages.back().type, c.type);
    // The run was cut off, so it must not count as finished.
    EXPECT_EQ(w->scoring_done, 0);
    // Gives the name back, or the next case could stop at this file instead of its own.
    std::filesystem::remove(pool.path(c.file));
  }
}

}  // namespace
