// Saving imported brackets: each file whole under a free name, a name taken
// meanwhile passed over, a failed write said and nothing of it left.
#include "core/entry_import_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/entry_file.h"
#include "support/brackets.h"
#include "support/test_folder.h"
#include "sys/file_output.h"

namespace {

// Rows start with no reasons against them and so count as accepted. Name and seed differ by row,
// which keeps the saved files distinct.
std::vector<TImportRow> rows_of(int n) {
  std::vector<TImportRow> rows(n);
  for (int i = 0; i < n; ++i) {
    std::snprintf(rows[i].entry.last_name, kNameSize, "Row%d", i);
    varied_bracket(rows[i].entry.picks, i + 1);
  }
  return rows;
}

TEST(ImportSave, TakesFreeNamesAndPassesOverOneTakenMeanwhile) {
  TestFolder pool;
  pool.write("ENTRY001.QVR", "held");
  std::vector<TImportRow> rows = rows_of(4);
  rows[2].reasons.push_back("refused");
  plan_entry_names(pool.dir(), rows);
  // Taken ENTRY001 is skipped and refused row 2 uses up no number, so rows 0, 1 and 3 get 000, 002
  // and 003.
  EXPECT_EQ(rows[0].file_name, "ENTRY000.QVR");
  EXPECT_EQ(rows[1].file_name, "ENTRY002.QVR");
  EXPECT_EQ(rows[3].file_name, "ENTRY003.QVR");
  pool.write("ENTRY002.QVR", "taken meanwhile");
  EXPECT_EQ(save_imported_entries(pool.dir(), rows), 3);
  // 003 is still promised to row 3, so the displaced row 1 moves past it to 004.
  EXPECT_EQ(rows[1].file_name, "ENTRY004.QVR");
  EXPECT_EQ(pool.read("ENTRY002.QVR"), "taken meanwhile");
  for (const int i : {0, 1, 3})
    EXPECT_EQ(pool.read(rows[i].file_name), format_entry(rows[i].file_name.c_str(), rows[i].entry));
  EXPECT_EQ(pool.files(), (std::vector<std::string>{"ENTRY000.QVR", "ENTRY001.QVR", "ENTRY002.QVR",
                                                    "ENTRY003.QVR", "ENTRY004.QVR"}));
}

TEST(ImportSave, AWriteThatFailsIsSaidAndLeavesNothing) {
  for (const TWriteStep step : {TWriteStep::Open, TWriteStep::Write, TWriteStep::Rename}) {
    TestFolder pool;
    std::vector<TImportRow> rows = rows_of(3);
    plan_entry_names(pool.dir(), rows);
    // strstr also matches a longer name that holds ENTRY001.QVR. Other names get 0, which lets
    // their write go on.
    set_write_fault_hook([step](TWriteStep at, const char* name) {
      return at == step && std::strstr(name, "ENTRY001.QVR") ? ENOSPC : 0;
    });
    const int saved = save_imported_entries(pool.dir(), rows);
    // The hook outlives the call it was set for, so it comes off before the next turn or another
    // test writes files.
    set_write_fault_hook(nullptr);
    EXPECT_EQ(saved, 2);
    EXPECT_FALSE(rows[1].accepted());
    // Row 2 is still saved after the failure, under its planned name.
    EXPECT_EQ(pool.files(), (std::vector<std::string>{"ENTRY000.QVR", "ENTRY002.QVR"}));
  }
}

}  // namespace
