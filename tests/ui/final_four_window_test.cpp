// Scoring/Final Four...: one row an outcome in the report's order, its top
// places in the details; with more games open, a message.
#include <gtest/gtest.h>

#include <string>

#include "ui/command_ids.h"
#include "ui/window_fixture.h"

namespace {

class FinalFourWindow : public WindowTest {};

// Four decided rounds are 32+16+8+4 = 60 games, so 3 are open and 2 x 2 x 2 = 8 outcomes follow.
// The entry has the first team everywhere: it scores 192 when all three go its way and keeps the
// 128 of the decided rounds when none does. As the only entrant it takes the $5.00 fee either way.
TEST_F(FinalFourWindow, ShowsEveryOutcomeOrSaysWhyNot) {
  TPicks p;
  first_team_bracket(p);
  write_entry(pool, "ENTRY000.QVR", "ADAMS", "ANN", p);
  TPicks key;
  first_team_key(key, 4);  // three open
  write_key(pool, key);
  pool.write("POOL.QVS", "fee = 5\n");
  w().HandleCommand(CM_SCOREFINALFOUR);
  ASSERT_EQ(pool.ui.tables.size(), 1u);
  const TTable& t = pool.ui.tables[0];
  EXPECT_EQ(t.heading, "3 games open, 8 outcomes:");
  ASSERT_EQ(t.columns.size(), 5u);
  EXPECT_EQ(t.sort_column, 0);
  ASSERT_EQ(t.rows.size(), 8u);
  EXPECT_EQ(t.rows[0], (std::vector<std::string>{"1", "Team00 over Team16, Team32 over Team48, "
                                                      "Team00 over Team32",
                                                 "ADAMS, ANN", "192", "$5.00"}));
  EXPECT_EQ(t.rows[7][0], "8");
  EXPECT_NE(t.details[7].find("ENTRY000.QVR   128  $5.00"), std::string::npos) << t.details[7];

  // Reopens one game of round 3, making 4 open. The table count must stay at 1, as a message takes
  // the place of a second table.
  key[3][0] = -1;
  write_key(pool, key);
  w().HandleCommand(CM_SCOREFINALFOUR);
  EXPECT_EQ(pool.ui.tables.size(), 1u);
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages.back().text,
            "The final-four report plays out the last games when three or fewer are open; 4 are "
            "open.");
}

}  // namespace
