// Scoring a bracket against the key, and the standings line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/file_names.h"
#include "scoring/entry_score.h"
#include "scoring/scoring_globals.h"
#include "scoring/standings_line.h"
#include "support/brackets.h"
#include "sys/file_output.h"

namespace {

// The standings line in the formats it is defined by, field by field.
std::string reference_line(const char* last, const char* first, int cntr, const char* file,
                           const TEntryScore& s) {
  char buf[256];
  std::string out;
  // The name is padded to 20 columns below but not cut, so a longer one would push the rest of the
  // line to the right.
  std::snprintf(buf, sizeof buf, "%s", last);
  out += buf;
  while (out.size() < 20) out += ' ';
  // The blank before the first name counts in its field, hence 21 columns; an empty name still
  // fills them.
  std::snprintf(buf, sizeof buf, " %s", first);
  std::string f = buf;
  while (f.size() < 21) f += ' ';
  out += f;
  // Both widths are minimums: the counter 1000 takes four columns and A_LONGER_NAME.QVR takes 17,
  // and the line grows with them.
  std::snprintf(buf, sizeof buf, "%3d %-12s ", cntr, file);
  out += buf;
  for (int r = 0; r < 6; ++r) {
    std::snprintf(buf, sizeof buf, "%2d ", s.round[r]);
    out += buf;
  }
  std::snprintf(buf, sizeof buf, "%3d %3d %2d %2d \n", s.total, s.remaining, s.final_pick,
                s.runup_pick);
  return out + buf;
}

std::string line_of(const char* last, const char* first, int cntr, const char* file,
                    const TEntryScore& s) {
  std::string out;
  append_standings_line(out, standings_names(last, first), cntr, standings_file_field(file), s);
  return out;
}

TEST(StandingsLine, TheExampleLineCharacterForCharacter) {
  TEntryScore s;
  // These add up to the 127 set as the total below.
  const int rounds[6] = {31, 28, 20, 16, 0, 32};
  for (int r = 0; r < 6; ++r) s.round[r] = rounds[r];
  s.total = 127;
  s.remaining = 40;
  s.final_pick = 5;
  s.runup_pick = -1;
  const std::string line = line_of("SMITH", "JOHN", 7, "ENTRY042.QVR", s);
  EXPECT_EQ(line,
            "SMITH                JOHN                  7 ENTRY042.QVR 31 28 20 16  0 32 127  40 "
            " 5 -1 \n");
  EXPECT_EQ(line.size(), 91u);  // 90 characters, the last a blank, then the line end
  // Columns count from 0: 20 for the last name, 21 for the first, 4 for the counter and its blank,
  // then the five letters of ENTRY put the digits at 50.
  EXPECT_EQ(line.substr(50, 3), "042");
  // The file field with its blank ends at 58, and six rounds of three columns lead to 76.
  EXPECT_EQ(line.substr(76, 3), "127");
  EXPECT_EQ(line.substr(80, 3), " 40");
}

TEST(StandingsLine, MatchesItsFormatsAtTheEdges) {
  struct Case {
    const char* last;
    const char* first;
    int cntr;
    const char* file;
    int total, remaining, final_pick, runup_pick;
  };
  const Case cases[] = {
      {"", "", 0, "ENTRY000.QVR", 0, 192, -1, -1},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", 999, "ENTRY999.QVR", 192, 0, 63, 62},
      {"O'NEIL", "", 1000, "ENTRY5.QVR", 7, 9, 0, 32},
      {"", "ANN", 12, "A_LONGER_NAME.QVR", 100, 100, 10, -1},
  };
  for (const Case& c : cases) {
    TEntryScore s;
    // The remainder keeps each round within 0 to 32: a total of 192 gives 27 up to 32, a total of
    // 0 gives 0 up to 5. The rounds need not add up to the total, which is printed as given.
    for (int r = 0; r < 6; ++r) s.round[r] = (c.total + r) % 33;
    s.total = c.total;
    s.remaining = c.remaining;
    s.final_pick = c.final_pick;
    s.runup_pick = c.runup_pick;
    EXPECT_EQ(line_of(c.last, c.first, c.cntr, c.file, s),
              reference_line(c.last, c.first, c.cntr, c.file, s))
        << c.last << "/" << c.file;
  }
}

// The brackets are given as functions that fill them, so that every case starts from fresh picks;
// scoring changes the entry in place.
struct RuleCase {
  const char* what;
  void (*entry)(TPicks&);
  void (*key)(TPicks&);
  int rounds[6];
  int total, remaining, final_pick, runup_pick;
};

void complete(TPicks& p) {
  first_team_bracket(p);
}
void empty_key(TPicks& p) {
  clear_picks(p);
}
void full_key(TPicks& p) {
  first_team_key(p, 6);
}
void first_round_key(TPicks& p) {
  first_team_key(p, 1);
}
// Team 1 over team 0 in game 0 and all the way to the title.
void team1_champion(TPicks& p) {
  first_team_bracket(p);
  // Carrying comes after the full bracket is laid out, since it overwrites picks already there.
  carry(p, 1, 5);
}
void no_champion(TPicks& p) {
  first_team_bracket(p);
  p[5][0] = -1;
}
void no_finalists(TPicks& p) {
  first_team_bracket(p);
  p[5][0] = -1;
  p[4][0] = -1;
}
void champion_from_the_right(TPicks& p) {
  first_team_bracket(p);
  p[5][0] = 32;
}
void empty_bracket(TPicks& p) {
  clear_picks(p);
}
// Rounds 1 and 2 decided, round 2 slot 0 left empty by the entry.
void two_rounds_key(TPicks& p) {
  first_team_key(p, 2);
}
void hole_in_round2(TPicks& p) {
  first_team_bracket(p);
  // Team 0 stays picked in rounds 3 to 6, so it is left to the scoring to clear what rests on the
  // hole.
  p[1][0] = -1;
}

TEST(ScoringRules, TableOfBrackets) {
  // A right pick is worth 1, 2, 4, 8, 16 or 32 points by round, so each full round gives 32 and
  // the bracket 192. With team 1 beaten in the first round, the open rounds keep 30 + 28 + 24 + 16
  // + 0 = 98. Without a champion the final's 32 points go, leaving 160; without the first finalist
  // 16 more go, leaving 144. The finalists are those the entry named, even when scoring has since
  // removed them.
  const RuleCase cases[] = {
      {"nothing decided", complete, empty_key, {0, 0, 0, 0, 0, 0}, 0, 192, 0, 32},
      {"everything right", complete, full_key, {32, 32, 32, 32, 32, 32}, 192, 0, 0, 32},
      {"a first-round loser carried to the title",
       team1_champion,
       first_round_key,
       {31, 0, 0, 0, 0, 0},
       31,
       98,
       1,
       32},
      {"no champion picked", no_champion, empty_key, {0, 0, 0, 0, 0, 0}, 0, 160, -1, 0},
      {"no finalist picked", no_finalists, empty_key, {0, 0, 0, 0, 0, 0}, 0, 144, -1, 32},
      {"champion from the second semifinal",
       champion_from_the_right,
       empty_key,
       {0, 0, 0, 0, 0, 0},
       0,
       192,
       32,
       0},
      {"an empty bracket", empty_bracket, full_key, {0, 0, 0, 0, 0, 0}, 0, 0, -1, -1},
      {"an empty bracket, nothing decided",
       empty_bracket,
       empty_key,
       {0, 0, 0, 0, 0, 0},
       0,
       0,
       -1,
       -1},
      // A decided game left empty scores nothing; the picks resting on it go.
      {"an empty pick in a decided game",
       hole_in_round2,
       two_rounds_key,
       {32, 30, 0, 0, 0, 0},
       62,
       68,
       0,
       32},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    TPicks entry, key;
    c.entry(entry);
    c.key(key);
    const TEntryScore s = score_picks(entry, key);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(s.round[r], c.rounds[r]) << "round " << r + 1;
    EXPECT_EQ(s.total, c.total);
    EXPECT_EQ(s.remaining, c.remaining);
    EXPECT_EQ(s.final_pick, c.final_pick);
    EXPECT_EQ(s.runup_pick, c.runup_pick);
  }
}

// The remaining points of the hole: team 0 is gone from rounds 3 to 6, every
// other open pick stays.
TEST(ScoringRules, ARemovedPickTakesItsLaterRoundsWithIt) {
  TPicks entry, key;
  hole_in_round2(entry);
  two_rounds_key(key);
  const TEntryScore s = score_picks(entry, key);
  // Rounds 3 to 6 each lose the one pick of team 0, which makes 28 + 24 + 16 + 0 = 68; the two
  // decided rounds add nothing.
  EXPECT_EQ(s.remaining, 32 - 4 + 32 - 8 + 32 - 16 + 32 - 32);
  EXPECT_EQ(entry[1][0], -1);
  for (int r = 2; r < 6; ++r) EXPECT_EQ(entry[r][0], -1) << "round " << r + 1;
  EXPECT_EQ(entry[2][1], 8);  // a pick not resting on it stays
}

TEST(ScoringRules, WrongPicksInDecidedGamesAreTakenAway) {
  TPicks entry, key;
  team1_champion(entry);
  first_round_key(key);
  // The score is not needed here, only what the call leaves in the entry.
  score_picks(entry, key);
  EXPECT_EQ(entry[0][0], -1);
  // Only round 1 is decided, yet team 1 goes from the open rounds too, as it can no longer win
  // them.
  for (int r = 1; r < 6; ++r) EXPECT_EQ(entry[r][0], -1) << "round " << r + 1;
  EXPECT_EQ(entry[0][1], 2);
  EXPECT_EQ(entry[4][1], 32);
}

// Rounds scored in two steps give what one step gives.
TEST(ScoringRules, RoundByRoundEqualsTheWholeBracket) {
  TPicks entry, key, copy;
  team1_champion(entry);
  first_team_key(key, 4);
  // An open game in a round otherwise decided, so the second step below meets both kinds in one
  // round.
  key[3][1] = -1;
  // The copy must be taken before score_picks, which removes picks from the entry.
  std::memcpy(copy, entry, sizeof copy);
  const TEntryScore whole = score_picks(entry, key);
  TEntryScore split;
  // The finalists are read first because scoring clears team 1 from the final.
  take_finalists(copy, split);
  // The end round is not included: this call does rounds 1 to 3, the next 4 to 6. Both add to the
  // same score, and the order matters because a pick lost early takes its later rounds with it.
  score_rounds(copy, key, 0, 3, split);
  score_rounds(copy, key, 3, 6, split);
  EXPECT_EQ(std::memcmp(entry, copy, sizeof copy), 0);
  EXPECT_EQ(whole.total, split.total);
  EXPECT_EQ(whole.remaining, split.remaining);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(whole.round[r], split.round[r]);
}

}  // namespace
