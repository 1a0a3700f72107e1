// File/Export Standings Page...: the pages written into the folder chosen,
// never into the pool folder, nothing on Cancel.
#include <gtest/gtest.h>

#include <string>

#include "ui/window_fixture.h"

namespace {

// Two entries share the last name Hopper and differ in first name, "0" and "1", and in bracket;
// the key, written last, leaves the seven games after round 3 open.
class ExportStandings : public WindowTest {
 protected:
  ExportStandings() {
    TPicks p;
    for (int i = 0; i < 2; ++i) {
      varied_bracket(p, i + 1);
      write_entry(pool, "ENTRY00" + std::to_string(i) + ".QVR", "Hopper", std::to_string(i), p);
    }
    first_team_key(p, 3);
    write_key(pool, p);
  }
};

TEST_F(ExportStandings, WritesThePagesIntoTheFolderChosenAndNeverThePoolFolder) {
  const auto before = pool.files();
  // An empty choice stands for Cancel: no message, and the file list still equals the one taken
  // beforehand.
  pool.ui.folderChoices = {std::nullopt};
  w().CmFileExportStandings();
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_EQ(pool.files(), before);

  pool.ui.folderChoices = {pool.dir()};
  w().CmFileExportStandings();
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_NE(pool.ui.messages.back().text.find("is the pool folder"), std::string::npos);
  EXPECT_EQ(pool.files(), before);

  // A folder inside the pool folder is accepted; only the pool folder itself was refused above.
  pool.ui.folderChoices = {pool.path("web")};
  w().CmFileExportStandings();
  EXPECT_EQ(pool.ui.progressRuns, 2);
  for (const char* page : {"index.html", "entry-ENTRY000.html", "entry-ENTRY001.html",
                           "popularity.html", "rooting.html"})
    EXPECT_TRUE(pool.exists(std::string("web/") + page)) << page;
  EXPECT_NE(pool.read("web/index.html").find("Hopper, 1"), std::string::npos);
  // Three shared pages plus one for each of the two entries make 5.
  EXPECT_NE(pool.ui.messages.back().text.find("5 standings pages written into"), std::string::npos)
      << pool.ui.messages.back().text;
}

}  // namespace
