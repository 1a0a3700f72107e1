// Pool/Rules...: the dialog offers the rules in force with their preview,
// refuses a bad value with the dialog kept open, and writes the rules into
// POOL.QVS with its other lines as they were; the panel follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/list_panel.h"
#include "ui/command_ids.h"
#include "ui/standings_panel.h"
#include "ui/window_fixture.h"

namespace {

class TShownView : public TListPanelView {
 public:
  void RowsChanged() override {}
  void ShownChanged() override {}
};

using Values = std::vector<std::string>;
const Values kDefaults = {"1,2,4,8,16,32", "none", "none", "0", "100", "$"};

class RulesDialog : public WindowTest {};

TEST_F(RulesDialog, OffersTheRulesInForceWithTheirPreview) {
  w().HandleCommand(CM_POOLRULES);  // no answer queued: Cancel
  ASSERT_EQ(pool.ui.forms.size(), 1u);
  EXPECT_EQ(pool.ui.formOffers[0], kDefaults);
  const TFieldForm& form = pool.ui.forms[0];
  ASSERT_EQ(form.fields.size(), 6u);
  EXPECT_EQ(form.fields[1].choices, (Values{"none", "seed", "seed-diff", "relaxed-seed-diff",
                                            "seed-times", "upset-times"}));
  EXPECT_EQ(form.fields[2].choices, (Values{"none", "final-total"}));
  EXPECT_TRUE(form.fields[0].choices.empty());
  EXPECT_EQ(pool.ui.formPreviews[0], "a correct 12-over-5 upset in round 1 scores 1");
  EXPECT_FALSE(pool.exists("POOL.QVS"));

  // The preview follows each change, and names a bad value instead.
  const struct {
    Values values;
    std::string preview;
  } cases[] = {
      {{"1,2,4,8,16,32", "seed", "none", "0", "100", "$"},
       "a correct 12-over-5 upset in round 1 scores 13"},
      {{"10,20,40,80,160,320", "upset-times", "none", "0", "100", "$"},
       "a correct 12-over-5 upset in round 1 scores 24"},
      {{"1,2,4", "none", "none", "0", "100", "$"}, "Points, rounds 1 to 6: "},
      {{"1,2,4,8,16,32", "none", "none", "ten", "100", "$"}, "Entry fee: "},
      {{"1,2,4,8,16,32", "none", "none", "5", "50,30", "$"}, "Payouts, percent by place: "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(form.preview(c.values).rfind(c.preview, 0), 0u) << form.preview(c.values);
}

TEST_F(RulesDialog, RefusesABadValueAndWritesGoodOnesKeepingTheOtherLines) {
  const std::string kept =
      "# the office pool\nname = Office Pool 2027\nregions = South, East, West, Midwest\n";
  pool.write("POOL.QVS", kept + "bonus = seed\n");
  TShownView view;
  TListPanel& panel = w().StandingsPanel().Panel();
  panel.Attach(&view);
  EXPECT_NE(panel.Note().find("bonus seed"), std::string::npos) << panel.Note();

  // A bad value: the dialog stays open with its message, nothing written.
  pool.ui.formAnswers.push_back(Values{"1,2,4,8,16,32", "seed", "none", "7.505", "100", "$"});
  w().HandleCommand(CM_POOLRULES);
  ASSERT_EQ(pool.ui.formRefusals.size(), 1u);
  EXPECT_EQ(pool.ui.formRefusals[0].rfind("Entry fee: ", 0), 0u) << pool.ui.formRefusals[0];
  EXPECT_EQ(pool.ui.formOffers[0][1], "seed");
  EXPECT_EQ(pool.read("POOL.QVS"), kept + "bonus = seed\n");

  pool.ui.formAnswers.push_back(
      Values{"2,4,8,16,32,64", "none", "final-total", " 7.50 ", "50,30,20", "EUR "});
  w().HandleCommand(CM_POOLRULES);
  EXPECT_EQ(pool.ui.formRefusals.size(), 1u);
  EXPECT_EQ(pool.read("POOL.QVS"), kept +
                                       "bonus = none\n"
                                       "points = 2,4,8,16,32,64\n"
                                       "tie-breaker = final-total\n"
                                       "fee = 7.50\n"
                                       "payouts = 50,30,20\n"
                                       "currency = EUR\n");
  EXPECT_NE(panel.Note().find("points 2-4-8-16-32-64, tie-breaker final-total, fee EUR7.50"),
            std::string::npos)
      << panel.Note();
  panel.Attach(nullptr);
}

// A file with a bad rules line: the message names it, and the dialog's
// rules mend it.
TEST_F(RulesDialog, NamesABadLineOfTheFileAndMendsIt) {
  pool.write("POOL.QVS", "name = Office\nbonus = sead\n");
  pool.ui.formAnswers.push_back(kDefaults);
  w().HandleCommand(CM_POOLRULES);
  ASSERT_FALSE(pool.ui.messages.empty());
  EXPECT_EQ(pool.ui.messages[0].text.rfind("POOL.QVS line 2: unknown bonus \"sead\"", 0), 0u);
  EXPECT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.read("POOL.QVS"),
            "name = Office\nbonus = none\npoints = 1,2,4,8,16,32\ntie-breaker = none\nfee = 0\n"
            "payouts = 100\ncurrency = $\n");
}

}  // namespace
