// quorvane-batch import on a disk that fills up part way: every entry that is
// saved is whole, the rest are said to be unwritten, and nothing half
// written is left behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/entry_csv.h"
#include "core/entry_file.h"
#include "mounted_image.h"
#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/test_pool.h"

namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(ImportFullDisk, EntriesSavedAreWholeAndTheRestAreSaidUnwritten) {
  TMountedImage disk(TImageKind::Tmpfs);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  TestPool pool;  // the CSV file lives outside the small disk
  { std::ofstream(disk.path("SETUP.QVS")) << standard_setup(); }
  std::string csv = entries_csv_header() + "\r\n";
  for (int i = 0; i < 60; ++i) {
    TPicks p;
    varied_bracket(p, 500 + i);
    csv += csv_row("Row" + std::to_string(i), "X", p);
  }
  pool.write("in.csv", csv);
  // The disk filled, then room for a few files made.
  {
    std::ofstream fill(disk.path("filler"), std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size()) && fill.flush()) {
    }
  }
  std::filesystem::resize_file(disk.path("filler"),
                               std::filesystem::file_size(disk.path("filler")) - 10 * 4096);

  const TBatchRun r = run_batch_in(disk.dir(), "import '" + pool.path("in.csv") + "' --yes");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("could not be written"), std::string::npos) << r.out;
  int saved = 0;
  for (const auto& e : std::filesystem::directory_iterator(disk.dir())) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    if (name.rfind("ENTRY", 0) != 0) continue;
    ++saved;
    TEntry entry;
    ASSERT_EQ(parse_entry(read_all(e.path()), entry), TEntryReadError::None) << name;
    EXPECT_EQ(read_all(e.path()), format_entry(name.c_str(), entry)) << name;
  }
  EXPECT_GT(saved, 0);
  EXPECT_LT(saved, 60);
  EXPECT_NE(r.out.find(std::to_string(saved) + " imported"), std::string::npos) << r.out;
}

}  // namespace
