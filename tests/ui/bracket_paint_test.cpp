// The bracket drawing: where the header, the names and the lines land, on
// screen and on paper.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "framework/headless/recording_dc.h"
#include "print/print_state.h"
#include "ui/window_fixture.h"

namespace {

struct Placed {
  const char* what;
  const char* text;
  int x, y;
};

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
  EXPECT_EQ(dc.Texts().size(), 2u + 64u + 63u);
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
  const auto lines = dc.Lines();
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
  EXPECT_EQ(dc.Texts().size(), 2u + 64u);
  EXPECT_TRUE(has_text(dc, "Team00", 5, 8));
  EXPECT_FALSE(has_text(dc, "Team00", 75, 15));
}

TEST(BracketPaintWithoutSetup, ShowsHeaderAndLinesAndNoNames) {
  TestPool pool;
  TMyWindow w;
  TRecordingDC dc;
  TRect rect;
  w.Paint(dc, true, rect);
  const auto texts = dc.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Contestant's Name:  ");
  EXPECT_EQ(texts[1].text, "File Name: ");
  EXPECT_EQ(dc.Lines().size(), 127u);
}

TEST_F(BracketPaint, PicksOfNamelessTeamsAndBadIndicesDrawNothing) {
  w().team[0][0] = '\0';
  w().team_picks[0][0] = 0;
  w().team_picks[0][1] = 99;  // never put there by the rules; drawn as nothing
  const TRecordingDC dc = paint();
  EXPECT_EQ(dc.Texts().size(), 2u + 63u);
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
  EXPECT_EQ(dc.Texts().size(), 2u + 64u + 63u);
  EXPECT_EQ(dc.Lines().size(), 127u);
}

TEST_F(BracketPaint, NamesAndHeaderAreFittedToTheirRoom) {
  first_team_bracket(w().team_picks);
  const TRecordingDC dc = paint();
  for (const auto& op : dc.Texts()) {
    if (op.y == 5) {
      EXPECT_EQ(op.maxWidth, 499 - 155 - 8);  // ends before round 1's right column
    } else if (op.y == 24) {
      EXPECT_EQ(op.maxWidth, 429 - 212 - 8);  // before round 2's right column
    } else if (op.x == 145 && op.y == 28) {
      EXPECT_EQ(op.maxWidth, 212 - 8 - 145);  // beside the header's second line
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
    for (const auto& op : paint().Texts())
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

}  // namespace
