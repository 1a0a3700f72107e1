// Pool/Import Entries... and File/Export Entries as CSV: the check shown as a
// table with Import and Cancel, the accepted brackets saved on Import only,
// and the pool's entries out as CSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entry_csv.h"
#include "core/entry_file.h"
#include "ui/command_ids.h"
#include "ui/window_fixture.h"

namespace {

class ImportEntries : public WindowTest {
 protected:
  ImportEntries() {
    TPicks p;
    varied_bracket(p, 1);
    write_entry(pool, "ENTRY000.QVR", "Hopper", "Grace", p);
    // The pool's entries out through the CSV export, to come back in.
    pool.ui.saveChoices = {pool.path("out.csv")};
    w().CmFileExportCsv();
    csv = pool.read("out.csv");
    EXPECT_EQ(pool.ui.messages.back().text, "Entries written: 1, to " + pool.path("out.csv") + ".");
    // A new contestant after the pool's own.
    varied_bracket(p, 2);
    csv += csv_row("Lovelace", "Ada", p);
    pool.write("in.csv", csv);
    pool.ui.Clear();
  }
  std::string csv;
};

TEST_F(ImportEntries, ShowsTheCheckAndSavesTheAcceptedOnImport) {
  EXPECT_EQ(csv.rfind(entries_csv_header() + "\r\nHopper,Grace,,", 0), 0u) << csv;
  for (const bool import : {false, true}) {
    pool.ui.fileChoices = {pool.path("in.csv")};
    pool.ui.rowChoices = {import ? 0 : -1};
    w().CmPoolImportEntries();
    ASSERT_EQ(pool.ui.rowChoiceLog.size(), 1u);
    const TRowChoice& table = pool.ui.rowChoiceLog[0];
    EXPECT_EQ(table.accept, "&Import");
    EXPECT_EQ(table.heading.rfind("1 accepted, 1 refused.", 0), 0u) << table.heading;
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][1], "Grace Hopper");
    EXPECT_NE(table.rows[0][2].find("refused: the same names as ENTRY000.QVR"), std::string::npos);
    EXPECT_EQ(table.rows[1][1], "Ada Lovelace");
    EXPECT_EQ(table.rows[1][2], "accepted as ENTRY001.QVR");
    EXPECT_EQ(pool.exists("ENTRY001.QVR"), import);
    if (import) break;
    pool.ui.Clear();
    pool.ui.rowChoiceLog.clear();
  }
  EXPECT_EQ(pool.ui.messages.back().text,
            "New entries saved: 1, from " + pool.path("in.csv") + ".");
  TEntry saved;
  ASSERT_EQ(read_entry_file(pool.path("ENTRY001.QVR").c_str(), saved), TEntryReadError::None);
  EXPECT_STREQ(saved.last_name, "Lovelace");
  // The same file again: nothing left to import, and it says why.
  pool.ui.Clear();
  pool.ui.rowChoiceLog.clear();
  pool.ui.fileChoices = {pool.path("in.csv")};
  w().CmPoolImportEntries();
  EXPECT_TRUE(pool.ui.rowChoiceLog.empty());
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_NE(pool.ui.messages[0].text.find("No bracket in"), std::string::npos);
  EXPECT_NE(pool.ui.messages[0].text.find("the same names as ENTRY001.QVR"), std::string::npos);
}

// Several files chosen at once are checked as one import: a bracket in two of
// them is refused the second time; a file that cannot be taken stops it all.
TEST_F(ImportEntries, SeveralFilesAreCheckedTogetherAndABadOneStopsThemAll) {
  TPicks p;
  varied_bracket(p, 3);
  pool.write("more.csv", entries_csv_header() + "\r\n" + csv_row("Curie", "Marie", p) +
                             csv_row("Lovelace", "Ada", p));
  pool.ui.fileChoices = {pool.path("in.csv") + "\n" + pool.path("no-such.csv")};
  w().CmPoolImportEntries();
  EXPECT_TRUE(pool.ui.rowChoiceLog.empty());
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_NE(pool.ui.messages[0].text.find("no-such.csv: refused: cannot be read"),
            std::string::npos)
      << pool.ui.messages[0].text;
  EXPECT_FALSE(pool.exists("ENTRY001.QVR"));

  pool.ui.Clear();
  pool.ui.fileChoices = {pool.path("in.csv") + "\n" + pool.path("more.csv")};
  pool.ui.rowChoices = {0};
  w().CmPoolImportEntries();
  ASSERT_EQ(pool.ui.rowChoiceLog.size(), 1u);
  const TRowChoice& table = pool.ui.rowChoiceLog[0];
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.rows[1][2], "accepted as ENTRY001.QVR");
  EXPECT_EQ(table.rows[2][1], "Marie Curie");
  EXPECT_EQ(table.rows[2][2], "accepted as ENTRY002.QVR");
  EXPECT_NE(table.rows[3][2].find("refused"), std::string::npos) << table.rows[3][2];
  EXPECT_TRUE(pool.exists("ENTRY002.QVR"));
  EXPECT_FALSE(pool.exists("ENTRY003.QVR"));
}

TEST_F(ImportEntries, ExportRefusesAPoolFileName) {
  pool.ui.saveChoices = {pool.path("SCORE.TXT")};
  w().CmFileExportCsv();
  EXPECT_FALSE(pool.exists("SCORE.TXT"));
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_NE(pool.ui.messages[0].text.find("one of the pool's files"), std::string::npos);
}

// Pool/Export Entry Form...: the page of the pool's teams under its rules;
// never over a pool file, and not under a settings file with a bad line.
TEST_F(ImportEntries, ExportsTheEntryFormUnderThePoolsRules) {
  pool.write("POOL.QVS", "tie-breaker = final-total\n");
  pool.ui.saveChoices = {pool.path("SETUP.QVS"), pool.path("form.html")};
  const std::string setup = pool.read("SETUP.QVS");
  w().HandleCommand(CM_POOLEXPORTFORM);
  EXPECT_EQ(pool.read("SETUP.QVS"), setup);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_NE(pool.ui.messages[0].text.find("one of the pool's files"), std::string::npos);
  w().HandleCommand(CM_POOLEXPORTFORM);
  const std::string page = pool.read("form.html");
  EXPECT_NE(page.find("\"tie_breaker\":true"), std::string::npos);
  EXPECT_NE(page.find("\"rules\":\"Rules: points 1-2-4-8-16-32, tie-breaker final-total\""),
            std::string::npos);
  EXPECT_EQ(
      pool.ui.messages.back().text.rfind("Entry form written to " + pool.path("form.html"), 0), 0u);

  pool.write("POOL.QVS", "fee = ten\n");
  pool.ui.saveChoices = {pool.path("other.html")};
  w().HandleCommand(CM_POOLEXPORTFORM);
  EXPECT_FALSE(pool.exists("other.html"));
  EXPECT_EQ(pool.ui.messages.back().text.rfind("POOL.QVS line 1: ", 0), 0u);
}

}  // namespace
