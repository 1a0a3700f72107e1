// What the frame's title says of the bracket shown.
#include "ui/window_title.h"

#include <gtest/gtest.h>

#include "ui/window_fixture.h"

namespace {

TEST(DocumentName, NamesTheFileAndTheContestantOrTheKey) {
  const struct {
    const char *first, *last, *file, *title;
  } cases[] = {
      {"Bernard", "Worthington-Blakesly", "ENTRY002.QVR",
       "ENTRY002.QVR - Bernard Worthington-Blakesly"},
      {"", "Lovelace", "ENTRY004.QVR", "ENTRY004.QVR - Lovelace"},
      {"Ada", "", "", "Ada"},
      {"", "", "ENTRY009.QVR", "ENTRY009.QVR"},
      {"", "", "", "New entry"},
      // The key, even when the file name is still an entry's (Load Key
      // without a key file keeps it).
      {"*** RESULT KEY ***", "", "RESULT.QVR", "RESULT.QVR - Result Key"},
      {"*** RESULT KEY ***", "", "ENTRY002.QVR", "RESULT.QVR - Result Key"},
  };
  for (const auto& c : cases) EXPECT_EQ(document_name(c.first, c.last, c.file), c.title);
}

TEST_F(WindowTest, TitleIsModifiedWhileEditsAreUnsaved) {
  EXPECT_EQ(w().DocumentTitle(), (TDocumentTitle{"New entry", false}));
  w().make_team_correction(0, 0, 0);
  EXPECT_TRUE(w().DocumentTitle().modified);
  std::snprintf(w().first_name, sizeof w().first_name, "%s", "Ada");
  w().FileSave(0, 101);
  EXPECT_EQ(w().DocumentTitle(), (TDocumentTitle{"ENTRY000.QVR - Ada", false}));
}

}  // namespace
