// A table of results printed as a laid-out table across landscape pages.
#include "print/table_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/headless/recording_dc.h"
#include "print/text_print.h"

namespace {

// 100 rows "Name n" with a number each, laid out last row first.
TTable sample_table() {
  TTable t;
  t.caption = "Chances of finishing first: Caf\xC3\xA9 Pool";
  t.columns = {{"Rank", true}, {"Name", false}, {"First %", true}};
  for (int i = 0; i < 100; ++i) {
    t.rows.push_back({std::to_string(100 - i), "Name " + std::to_string(i), std::to_string(i)});
    // Inserting at the front leaves the order 99 down to 0: row 99, rank 1, prints first and row
    // 0, rank 100, last.
    t.row_order.insert(t.row_order.begin(), i);
  }
  // Row 5 has rank 95 and is laid out 95th, which is why its cut name is looked for on the last
  // page.
  t.rows[5][1] = std::string(60, 'x');  // cut to the widest text column
  return t;
}

// There is one more page than there are form feeds: "a\fb" gives "a" and "b", and a form feed at
// the end gives an empty last page.
std::vector<std::string> pages_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0, ff;
  while ((ff = text.find('\f', start)) != std::string::npos) {
    out.push_back(text.substr(start, ff - start));
    start = ff + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

TEST(TablePrintout, PagesWithTitleColumnsAndPageNumbers) {
  TTablePrintout printout("Chances", sample_table(), {"7 open games.", "Printed 2027-03-21"});
  EXPECT_EQ(printout.Orientation(), TPageOrientation::Landscape);
  EXPECT_EQ(printout.GetTitle(), "Chances");
  int printed = 0;
  const std::vector<std::string> pages = pages_of(print_to_text(printout, &printed));
  // Rounds up so that a part-filled last page counts: 40 rows to a page would give (100 + 39) / 40
  // = 3.
  const int expected_pages = (100 + printout.RowsPerPage() - 1) / printout.RowsPerPage();
  ASSERT_GE(expected_pages, 2);
  EXPECT_EQ(printed, expected_pages);
  ASSERT_EQ(static_cast<int>(pages.size()), expected_pages);
  for (int p = 0; p < expected_pages; ++p) {
    const std::string& page = pages[p];
    // With position 0 the match can only be at the start of the page, so the title, notes and
    // column titles must open every page.
    EXPECT_EQ(page.rfind("Chances of finishing first: Caf\xC3\xA9 Pool\n7 open games.\nPrinted "
                         "2027-03-21\nRank\nName\nFirst %\n",
                         0),
              0u)
        << page;
    EXPECT_NE(page.find("\npage " + std::to_string(p + 1) + " of " +
                        std::to_string(expected_pages) + "\n"),
              std::string::npos);
  }
  // In the order laid out: the last row first.
  EXPECT_NE(pages[0].find("First %\n1\nName 99\n99\n2\nName 98\n"), std::string::npos) << pages[0];
  EXPECT_NE(pages.back().find("\n100\nName 0\n0\n"), std::string::npos);
  // Line breaks on both sides pin the length: a longer run of x would not match.
  EXPECT_NE(pages.back().find("\n" + std::string(TTablePrintout::kMaxTextCells, 'x') + "\n"),
            std::string::npos);
}

TEST(TablePrintout, NumbersStandRightAlignedUnderTheirTitle) {
  TTablePrintout printout("Chances", sample_table(), {});
  TRecordingDC dc;
  printout.SetPrintParams(&dc, TSize(1100, 850));
  TRect rect(0, 0, 1100, 850);
  printout.PrintPage(1, rect, 0);
  const auto texts = dc.Texts();
  auto right_end = [&](const std::string& s) {
    // The first match counts, which matters because 99 is both the percentage of row 99 and the
    // rank of row 1; row 99 is laid out first.
    for (const TDrawOp& op : texts)
      if (op.text == s) return op.x + static_cast<int>(s.size()) * TTablePrintout::kCellWidth;
    return -1;
  };
  EXPECT_EQ(right_end("First %"), right_end("99"));
  EXPECT_EQ(right_end("First %"), right_end("95"));
  EXPECT_EQ(right_end("Rank"), right_end("1"));
  EXPECT_EQ(right_end("Rank"), right_end("10"));
}

}  // namespace
