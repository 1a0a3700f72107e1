// The bracket drawing: where the header, the names and the lines land, on
// screen and on paper.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "core/pool_settings.h"
#include "framework/headless/recording_dc.h"
#include "print/print_state.h"
#include "ui/bracket_marks.h"
#include "ui/window_fixture.h"

namespace {

struct Placed {
  const char* what;
  const char* text;
  int x, y;
};

// The header, names and footer: the labels around them (seeds, rounds,
// regions) are drawn smaller.
std::vector<TDrawOp> names(const TRecordingDC& dc) {
  std::vector<TDrawOp> out;
  for (const auto& op : dc.Texts())
    if (op.style.sizePercent == 100) out.push_back(op);
  return out;
}

// The rows' own lines, 65 units long, without the joins between rounds.
std::vector<TDrawOp> rows(const TRecordingDC& dc) {
  std::vector<TDrawOp> out;
  for (const auto& l : dc.Lines())
    if (l.y == l.y2 && std::abs(l.x2 - l.x) == 65) out.push_back(l);
  return out;
}

bool has_text(const TRecordingDC& dc, const std::string& text, int x, int y) {
  for (const auto& op : dc.Texts())
    if (op.text == text && op.x == x && op.y == y) return true;
  return false;
}

// Sets a global flag for the lifetime of the guard.
class FlagGuard {
 public:
  FlagGuard(std::int16_t& flag, std::int16_t value) : flag_(flag) { flag_ = value; }
  ~FlagGuard() { flag_ = 0; }

 private:
  std::int16_t& flag_;
};

class BracketPaint : public WindowTest {
 protected:
  TRecordingDC paint() {
    TRecordingDC dc;
    TRect rect(0, 0, 640, 440);
    w().Paint(dc, true, rect);
    return dc;
  }
};

// With every slot held by the lowest team of its range, team 0 wins the left
// half and team 32 the right half.
const Placed kNames[] = {
    {"team 0", "Team00", 5, 8},
    {"team 31", "Team31", 5, 411},
    {"team 32", "Team32", 569, 8},
    {"team 63", "Team63", 569, 411},
    {"round 0 slot 0", "Team00", 75, 15},
    {"round 0 slot 16", "Team32", 499, 15},
    {"round 0 slot 15", "Team30", 75, 405},
    {"round 1 slot 0", "Team00", 145, 28},
    {"round 2 slot 4", "Team32", 396, 54},
    {"round 3 slot 1", "Team16", 209, 314},
    {"round 4 slot 0", "Team00", 241, 210},
    {"round 4 slot 1", "Team32", 330, 210},
    {"champion", "Team00", 285, 182},
};

TEST_F(BracketPaint, NamesAndPicksSitFourteenUnitsAboveTheirLines) {
  first_team_bracket(w().team_picks);
  const TRecordingDC dc = paint();
  for (const auto& p : kNames) EXPECT_TRUE(has_text(dc, p.text, p.x, p.y)) << p.what;
  // 2 header lines, 64 team names, 63 picks.
  EXPECT_EQ(names(dc).size(), 2u + 64u + 63u);
}

TEST_F(BracketPaint, WhilePrintingNamesMoveThreeUnitsDownAndTheRestStays) {
  first_team_bracket(w().team_picks);
  const TRecordingDC screen = paint();
  TRecordingDC paper;
  {
    FlagGuard printing(in_print_mode, 1);
    paper = paint();
  }
  for (const auto& p : kNames) EXPECT_TRUE(has_text(paper, p.text, p.x, p.y + 3)) << p.what;
  EXPECT_TRUE(has_text(paper, "Contestant's Name:  ", 155, 5));
  EXPECT_TRUE(has_text(paper, "File Name: ", 212, 24));
  const auto a = screen.Lines();
  const auto b = paper.Lines();
  ASSERT_EQ(rows(screen).size(), 127u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    EXPECT_TRUE(a[i].x == b[i].x && a[i].y == b[i].y && a[i].x2 == b[i].x2 && a[i].y2 == b[i].y2);
}

TEST_F(BracketPaint, HeaderShowsTheNamesAndTheFileName) {
  std::snprintf(w().first_name, sizeof w().first_name, "%s", "Ada");
  std::snprintf(w().last_name, sizeof w().last_name, "%s", "Lovelace");
  std::snprintf(w().last_file_name, sizeof w().last_file_name, "%s", "ENTRY007.QVR");
  const TRecordingDC dc = paint();
  EXPECT_TRUE(has_text(dc, "Contestant's Name: Ada Lovelace", 155, 5));
  EXPECT_TRUE(has_text(dc, "File Name: ENTRY007.QVR", 212, 24));
}

TEST_F(BracketPaint, LongestFileNameIsDrawnWhole) {
  const std::string name(kFileNameSize - 1, 'n');
  std::snprintf(w().last_file_name, sizeof w().last_file_name, "%s", name.c_str());
  const TRecordingDC dc = paint();
  EXPECT_TRUE(has_text(dc, "File Name: " + name, 212, 24));
}

TEST_F(BracketPaint, DrawsThe127LinesOfTheBracket) {
  const TRecordingDC dc = paint();
  const auto lines = rows(dc);
  ASSERT_EQ(lines.size(), 127u);
  auto has_line = [&](int x1, int y1, int x2, int y2) {
    for (const auto& l : lines)
      if (l.x == x1 && l.y == y1 && l.x2 == x2 && l.y2 == y2) return true;
    return false;
  };
  EXPECT_TRUE(has_line(5, 22, 70, 22));       // team 0
  EXPECT_TRUE(has_line(634, 22, 569, 22));    // team 32, drawn toward the centre
  EXPECT_TRUE(has_line(285, 196, 350, 196));  // champion
  // The last row of each column, on both halves.
  const int xL[] = {5, 75, 145, 177, 209, 241};
  const int xR[] = {569, 499, 429, 396, 363, 330};
  const int lastY[] = {425, 419, 406, 380, 328, 224};
  for (int c = 0; c < 6; ++c) {
    EXPECT_TRUE(has_line(xL[c], lastY[c], xL[c] + 65, lastY[c])) << "column " << c;
    EXPECT_TRUE(has_line(xR[c] + 65, lastY[c], xR[c], lastY[c])) << "column " << c;
  }
}

TEST_F(BracketPaint, PenFirstThenNamesThenLinesOnTop) {
  first_team_bracket(w().team_picks);
  const TRecordingDC dc = paint();
  ASSERT_FALSE(dc.ops.empty());
  EXPECT_EQ(dc.ops[0].kind, TDrawOp::SelectPen);
  EXPECT_EQ(dc.ops[0].x, 1);  // width
  std::size_t lastText = 0, firstLine = dc.ops.size();
  for (std::size_t i = 0; i < dc.ops.size(); ++i) {
    if (dc.ops[i].kind == TDrawOp::Text) lastText = i;
    if (dc.ops[i].kind == TDrawOp::Line && i < firstLine) firstLine = i;
  }
  EXPECT_LT(lastText, firstLine);
}

TEST_F(BracketPaint, EmptyBracketShowsTeamNamesOnly) {
  const TRecordingDC dc = paint();
  EXPECT_EQ(names(dc).size(), 2u + 64u);
  EXPECT_TRUE(has_text(dc, "Team00", 5, 8));
  EXPECT_FALSE(has_text(dc, "Team00", 75, 15));
}

TEST(BracketPaintWithoutSetup, ShowsHeaderAndLinesAndNoNames) {
  TestPool pool;
  TMyWindow w;
  TRecordingDC dc;
  TRect rect;
  w.Paint(dc, true, rect);
  const auto texts = names(dc);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Contestant's Name:  ");
  EXPECT_EQ(texts[1].text, "File Name: ");
  EXPECT_EQ(rows(dc).size(), 127u);
}

TEST_F(BracketPaint, PicksOfNamelessTeamsAndBadIndicesDrawNothing) {
  w().team[0][0] = '\0';
  w().team_picks[0][0] = 0;
  w().team_picks[0][1] = 99;  // never put there by the rules; drawn as nothing
  const TRecordingDC dc = paint();
  EXPECT_EQ(names(dc).size(), 2u + 63u);
}

TEST_F(BracketPaint, StandingsPrintDrawsNoneOfTheBracket) {
  first_team_bracket(w().team_picks);
  TRecordingDC dc;
  {
    FlagGuard results(print_results_flag, 1);
    dc = paint();
  }
  for (const auto& op : dc.Texts()) {
    EXPECT_EQ(op.text.rfind("Contestant's Name:", 0), std::string::npos);
    EXPECT_EQ(op.text.rfind("Team", 0), std::string::npos) << op.text;
  }
  for (const auto& l : dc.Lines()) EXPECT_FALSE(l.x == 5 && l.y == 22 && l.x2 == 70);
}

// The screen shows the bracket while a print job runs, even one printing the
// standings: its dialog or preview may let the window repaint.
TEST_F(BracketPaint, ScreenShowsTheBracketWhilePrinting) {
  first_team_bracket(w().team_picks);
  FlagGuard printing(in_print_mode, 1);
  FlagGuard results(print_results_flag, 1);
  TRecordingDC dc;
  TRect rect(0, 0, 640, 440);
  w().PaintScreen(dc, rect);
  for (const auto& p : kNames) EXPECT_TRUE(has_text(dc, p.text, p.x, p.y)) << p.what;
  EXPECT_EQ(names(dc).size(), 2u + 64u + 63u);
  EXPECT_EQ(rows(dc).size(), 127u);
}

TEST_F(BracketPaint, NamesAndHeaderAreFittedToTheirRoom) {
  first_team_bracket(w().team_picks);
  const TRecordingDC dc = paint();
  for (const auto& op : names(dc)) {
    if (op.y == 5) {
      EXPECT_EQ(op.maxWidth, 499 - 155 - 8);  // ends before round 1's right column
    } else if (op.y == 24) {
      EXPECT_EQ(op.maxWidth, 429 - 212 - 8);  // before round 2's right column
    } else if (op.x == 145 && op.y == 28) {
      EXPECT_EQ(op.maxWidth, 212 - 8 - 145);  // beside the header's second line
    } else if (op.x == 5 || op.x == 569) {
      EXPECT_EQ(op.maxWidth, 65 - 8) << op.text;  // the seed takes the line's end
    } else {
      EXPECT_EQ(op.maxWidth, 65) << op.text << " at " << op.x << ", " << op.y;
    }
  }
}

TEST_F(BracketPaint, PrintedBracketEndsWithThePoolFolderAndTheDate) {
  const std::string prefix = "Pool folder: " + pool.dir() + "   Printed ";
  auto footer = [&](const TRecordingDC& dc) -> const TDrawOp* {
    for (const auto& op : dc.ops)
      if (op.kind == TDrawOp::Text && op.text.rfind(prefix, 0) == 0) return &op;
    return nullptr;
  };
  EXPECT_EQ(footer(paint()), nullptr);
  FlagGuard printing(in_print_mode, 1);
  const TRecordingDC paper = paint();
  const TDrawOp* op = footer(paper);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->x, 5);
  EXPECT_EQ(op->y, 440);
  EXPECT_EQ(op->text.size(), prefix.size() + 10);  // YYYY-MM-DD
}

// Seeds at the right end of every first-round line, each column's round
// under its last line on both halves (the final's once), the champion labelled, the regions
// named where the pool names them; on paper all of it moves with the names.
TEST_F(BracketPaint, LabelsNameSeedsRoundsRegionsAndTheChampion) {
  ASSERT_TRUE(write_pool_regions(pool.dir(), {"South", "", "West Coast Region", "Midwest"}));
  for (const int shift : {0, 3}) {
    SCOPED_TRACE(shift);
    FlagGuard printing(in_print_mode, static_cast<std::int16_t>(shift ? 1 : 0));
    const TRecordingDC dc = paint();
    const struct {
      const char* text;
      int x, y;
    } kLabels[] = {
        // Seeds.
        {"1", 70, 12},
        {"16", 70, 25},
        {"15", 70, 207},
        {"1", 634, 12},
        {"1", 634, 220},
        {"15", 634, 415},
        // Round headings, the champion and the regions.
        {"Round of 64", 5, 426},
        {"Round of 64", 569, 426},
        {"Round of 32", 75, 420},
        {"Quarterfinals", 212, 381},
        {"Quarterfinals", 427, 381},
        {"Semifinals", 244, 329},
        {"Championship", 285, 225},
        {"Champion", 285, 171},
        {"South", 245, 84},
        {"West Coast Region", 394, 84},
        {"Midwest", 394, 343},
    };
    for (const auto& l : kLabels)
      EXPECT_TRUE(has_text(dc, l.text, l.x, l.y + shift)) << l.text << " at " << l.x << ", " << l.y;
    int seeds = 0, labels = 0;
    for (const auto& op : dc.Texts()) {
      if (op.style.sizePercent == 100) continue;
      ++labels;
      if (op.maxWidth == 8) ++seeds;
      EXPECT_TRUE(op.style.struck == false && op.style.color.r < 128) << op.text;
    }
    EXPECT_EQ(seeds, 64);
    EXPECT_EQ(labels, 64 + 11 + 1 + 3);  // the blank region draws nothing
    // Right-hand seeds and regions end at their x.
    for (const auto& op : dc.Texts())
      if (op.text == "West Coast Region" || (op.text == "Quarterfinals" && op.x > 320))
        EXPECT_TRUE(op.style.endsAtX) << op.text;
  }
}

// Each pair of rows is joined down its inner ends to the row of its winner:
// 31 games a half, each two segments, and the finalists up to the champion.
// No join enters a name's band above its line.
TEST_F(BracketPaint, JoinsBetweenRoundsLeaveTheNamesBandsOpen) {
  const TRecordingDC dc = paint();
  std::vector<TDrawOp> joins;
  for (const auto& l : dc.Lines())
    if (!(l.y == l.y2 && std::abs(l.x2 - l.x) == 65)) joins.push_back(l);
  EXPECT_EQ(joins.size(), 2u * 2u * 31u + 2u);
  // The join of rounds 2 and 3 on the left: down x 210 from y 42 to the
  // band of the winner's row (line at y 68), then on from that line to y 94.
  auto has = [&](int x1, int y1, int x2, int y2) {
    for (const auto& l : joins)
      if (l.x == x1 && l.y == y1 && l.x2 == x2 && l.y2 == y2) return true;
    return false;
  };
  EXPECT_TRUE(has(70, 22, 70, 35));    // teams 0 and 1
  EXPECT_TRUE(has(70, 29, 75, 29));    // on to their winner's line
  EXPECT_TRUE(has(569, 22, 569, 35));  // teams 32 and 33
  EXPECT_TRUE(has(569, 29, 564, 29));
  EXPECT_TRUE(has(210, 42, 210, 54));
  EXPECT_TRUE(has(210, 68, 210, 94));
  EXPECT_TRUE(has(306, 196, 306, 224));  // the finalists to the champion
  EXPECT_TRUE(has(330, 196, 330, 224));
  for (const auto& l : joins) {
    if (l.x != l.x2) continue;
    for (int c = 1; c <= 5; ++c) {
      const int n = 32 >> c;
      for (int k = 0; k < n; ++k) {
        const int y = w().yline[c] + k * (13 << c);
        for (const int x : {static_cast<int>(w().xlineL[c]), static_cast<int>(w().xlineR[c])}) {
          const bool inX = l.x > x && l.x < x + 65;
          const bool inY = std::max(l.y, l.y2) > y - 14 && std::min(l.y, l.y2) < y;
          EXPECT_FALSE(inX && inY) << "join at x " << l.x << " from " << l.y << " crosses row " << k
                                   << " of column " << c;
        }
      }
    }
  }
}

// An entry's decided picks against the key: right in green, wrong struck in
// red; undecided games, the key itself and a bracket with the marks turned off
// show none.
class BracketMarks : public BracketPaint {
 protected:
  BracketMarks() {
    TPicks key;
    first_team_key(key, 1);  // round 1 decided: the first team of every game
    write_key(pool, key);
    first_team_bracket(w().team_picks);
    w().team_picks[0][0] = 1;  // wrong: team 0 won game 0
    std::snprintf(w().first_name, sizeof w().first_name, "%s", "Ada");
  }
  static TTextStyle style_at(const TRecordingDC& dc, int x, int y) {
    for (const auto& op : dc.Texts())
      if (op.x == x && op.y == y) return op.style;
    ADD_FAILURE() << "no text at " << x << ", " << y;
    return {};
  }
};

TEST_F(BracketMarks, DecidedPicksAreMarkedRightOrWrong) {
  const TRecordingDC dc = paint();
  const TTextStyle wrong = style_at(dc, 75, 15);  // round 0 slot 0
  EXPECT_TRUE(wrong.struck);
  EXPECT_GT(wrong.color.r, 150);
  const TTextStyle right = style_at(dc, 75, 41);  // round 0 slot 1
  EXPECT_FALSE(right.struck);
  EXPECT_GT(right.color.g, 60);
  EXPECT_EQ(right.color.r, 0);
  EXPECT_EQ(style_at(dc, 145, 28), TTextStyle{});  // round 1: not decided
  EXPECT_EQ(style_at(dc, 5, 8), TTextStyle{});     // a team, not a pick
}

TEST_F(BracketMarks, NoMarksOnTheKeyWhenTurnedOffOrWithoutAKey) {
  auto marked = [&]() {
    for (const auto& op : names(paint()))
      if (!(op.style == TTextStyle{})) return true;
    return false;
  };
  EXPECT_TRUE(marked());
  w().show_marks = false;
  EXPECT_FALSE(marked());
  w().show_marks = true;
  std::snprintf(w().first_name, sizeof w().first_name, "%s", result_name_token);
  EXPECT_FALSE(marked());
  std::snprintf(w().first_name, sizeof w().first_name, "%s", "Ada");
  std::remove("RESULT.QVR");
  EXPECT_FALSE(marked());
}

// Picks of games still to be played whose team has lost an earlier game of
// the key: struck in grey and slanted, apart from the wrong ones also in
// black and white; a dead champion is labelled so.
TEST_F(BracketMarks, PicksOfTeamsThatHaveLostAreMarkedLost) {
  // Team 1 picked to the title: it lost game 0 of round 0 to team 0.
  carry(w().team_picks, 1, 5);
  // Team 5 picked through round 1: game 2 of round 0 went to team 4.
  carry(w().team_picks, 5, 1);
  const TRecordingDC dc = paint();
  const TTextStyle wrong = style_at(dc, 75, 15);  // round 0 slot 0, decided
  EXPECT_TRUE(wrong.struck);
  EXPECT_FALSE(wrong.italic);
  const struct {
    const char* what;
    int x, y;
    bool lost;
  } kCases[] = {
      {"team 1 in round 1", 145, 28, true},
      {"team 1 in round 2", 177, 54, true},
      {"team 1 in round 4", 241, 210, true},
      {"team 1 champion", 285, 182, true},
      {"team 5 in round 1", 145, 80, true},
      {"team 8 in round 1", 145, 132, false},  // won its game of round 0
      {"team 32 in round 1", 429, 28, false},
  };
  for (const auto& c : kCases) {
    const TTextStyle style = style_at(dc, c.x, c.y);
    EXPECT_EQ(style.struck && style.italic, c.lost) << c.what;
    if (c.lost) {
      // Grey, lighter than the wrong picks' dark red on a grey-scale page.
      EXPECT_EQ(style.color.r, style.color.g) << c.what;
      EXPECT_GT(style.color.r, 100) << c.what;
    }
  }
  EXPECT_NE(dc.FindText("Champion (out)"), nullptr);
  EXPECT_EQ(dc.FindText("Champion"), nullptr);

  // Nothing is lost for the key itself, nor with the marks turned off.
  w().show_marks = false;
  const TRecordingDC off = paint();
  EXPECT_EQ(style_at(off, 145, 28), TTextStyle{});
  EXPECT_NE(off.FindText("Champion"), nullptr);
}

// Lost is told from the key alone: a team out in any earlier round, never a
// game the key decides, never a team still in.
TEST(PickMark, ATeamIsLostFromTheRoundAfterItsDefeat) {
  TPicks key;
  for (auto& round : key)
    for (auto& slot : round) slot = -1;
  key[0][0] = 0;  // team 0 beat team 1
  key[0][1] = 2;  // team 2 beat team 3
  key[1][0] = 2;  // team 2 beat team 0
  EXPECT_EQ(pick_mark(key, 0, 0, 1), TPickMark::Wrong);
  EXPECT_EQ(pick_mark(key, 1, 0, 1), TPickMark::Wrong);  // decided: wrong, not lost
  EXPECT_EQ(pick_mark(key, 2, 0, 1), TPickMark::Lost);
  EXPECT_EQ(pick_mark(key, 2, 0, 0), TPickMark::Lost);  // out in round 1
  EXPECT_EQ(pick_mark(key, 2, 0, 2), TPickMark::None);  // still in
  EXPECT_EQ(pick_mark(key, 5, 0, 3), TPickMark::Lost);
  EXPECT_EQ(pick_mark(key, 5, 0, 40), TPickMark::None);  // nothing decided there
  EXPECT_EQ(pick_mark(key, 5, 0, -1), TPickMark::None);
  EXPECT_EQ(pick_mark(key, 5, 0, 99), TPickMark::None);
}

}  // namespace
