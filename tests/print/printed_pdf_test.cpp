// Printing through the batch driver into PDF and text files, read back with
// pdftotext as a reader of the printout would see it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "scoring/standings_page.h"
#include "scoring/standings_ranking.h"
#include "support/standings_fixture.h"

namespace {

bool have_program(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs the batch driver in the current folder; its standard error goes to err.txt.
int run_batch(const std::string& args) {
  const int rc = std::system(("'" + batch_program() + "' " + args + " >out.txt 2>err.txt").c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string run_output(const std::string& command) {
  std::string out;
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class PrintedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!have_program("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(std::filesystem::exists(batch_program())) << batch_program();
    pool.write("SETUP.QVS", standard_setup());
    write_scored_pool(pool, 60);
  }
  TestPool pool;
};

TEST_F(PrintedFiles, StandingsPdfHoldsTheRankedPages) {
  ASSERT_EQ(run_batch("print-score --pdf standings.pdf"), 0) << pool.read("err.txt");
  const std::string text = run_output("pdftotext -layout standings.pdf -");
  // Two pages: pdftotext ends every page with a form feed.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  EXPECT_NE(text.find("PL"), std::string::npos);
  EXPECT_NE(text.find("Rnr Up"), std::string::npos);
  EXPECT_NE(text.find("LAST32, FIRST"), std::string::npos);
  // Page 2 holds the ten lowest totals, down to LAST0 and LAST33, who won nothing.
  const std::size_t page2 = text.find('\f');
  ASSERT_NE(page2, std::string::npos);
  EXPECT_NE(text.find("LAST33, FIRST", page2), std::string::npos);
  EXPECT_EQ(text.find("LAST33, FIRST"), text.find("LAST33, FIRST", page2));
  EXPECT_NE(run_output("pdfinfo standings.pdf").find("Print Results"), std::string::npos);
}

TEST_F(PrintedFiles, StandingsTextHasTheSameLinesAsDrawn) {
  ASSERT_EQ(run_batch("print-score --text standings.txt"), 0) << pool.read("err.txt");
  const std::string text = pool.read("standings.txt");
  ASSERT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  // Each page as printed: the title line (the pool and the key, the date),
  // the header, the contestants, the legend and the page number.
  EXPECT_EQ(text.substr(0, text.find('\n')), "Standings after 32 of 63 games");
  const std::string header = std::string("\n") + kStandingsHeader + "\n";
  ASSERT_NE(text.find(header), std::string::npos);
  EXPECT_NE(text.find(header, text.find('\f')), std::string::npos);
  EXPECT_NE(text.find("\npage 1 of 2\n\f"), std::string::npos);
  EXPECT_NE(text.find("\npage 2 of 2\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 62 + 2 * 6);  // and 6 lines around each
  EXPECT_NE(text.find("  1 LAST32, FIRST         32  0  0  0  0  0  32     0    "),
            std::string::npos);
}

TEST_F(PrintedFiles, BracketPdfOfOneEntry) {
  ASSERT_EQ(run_batch("print ENTRY005.QVR --pdf bracket.pdf"), 0) << pool.read("err.txt");
  const std::string text = run_output("pdftotext bracket.pdf -");
  EXPECT_NE(text.find("Contestant's Name: FIRST LAST5"), std::string::npos) << text;
  EXPECT_NE(text.find("File Name:"), std::string::npos);
  EXPECT_NE(text.find("Team63"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  EXPECT_NE(run_output("pdfinfo bracket.pdf").find("Print Team Picks"), std::string::npos);
}

TEST_F(PrintedFiles, FailuresAreReportedAndExitNonZero) {
  std::remove("RESULT.QVR");
  EXPECT_NE(run_batch("print-score --pdf standings.pdf"), 0);
  EXPECT_NE(pool.read("err.txt").find("File Error: Could not open the results file"),
            std::string::npos)
      << pool.read("err.txt");
  EXPECT_FALSE(pool.exists("standings.pdf"));
  EXPECT_NE(run_batch("print NOSUCH.QVR --pdf bracket.pdf"), 0);
  EXPECT_FALSE(pool.exists("bracket.pdf"));
  EXPECT_EQ(run_batch("print-score --pdf"), 2);
}

}  // namespace
