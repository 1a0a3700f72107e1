// quorvane-batch publish onto a disk that fills up part way: every page that
// is written is whole, nothing half written is left, the failure is said,
// and index.html (written last) is not there to link to pages that are not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "mounted_image.h"
#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/test_pool.h"

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(PublishFullDisk, PagesWrittenAreWholeAndTheIndexComesOnlyWithAllOfThem) {
  TMountedImage disk(TImageKind::Tmpfs);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  TestPool pool;  // the pool lives outside the small disk
  pool.write("SETUP.QVS", standard_setup());
  TPicks p;
  first_team_key(p, 3);
  write_key(pool, p);
  for (int i = 0; i < 40; ++i) {
    varied_bracket(p, 700 + i);
    write_entry(pool, "ENTRY0" + std::to_string(10 + i) + ".QVR", "Row" + std::to_string(i), "X",
                p);
  }
  // The disk filled, then room for a few pages made.
  {
    std::ofstream fill(disk.path("filler"), std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size()) && fill.flush()) {
    }
  }
  fs::resize_file(disk.path("filler"), fs::file_size(disk.path("filler")) - 40 * 4096);

  const std::string web = disk.path("web");
  TBatchRun r = run_batch_in(pool.dir(), "publish '" + web + "'");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("Could not write the page"), std::string::npos) << r.err;
  int pages = 0;
  for (const auto& e : fs::directory_iterator(web)) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.rfind("entry-ENTRY0", 0), 0u) << name;  // no index, no temporary file
    EXPECT_EQ(name.substr(name.size() - 5), ".html") << name;
    const std::string page = read_all(e.path());
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n") << name;
    ++pages;
  }
  EXPECT_GT(pages, 0);
  EXPECT_LT(pages, 40);

  // With room again, the whole folder.
  fs::remove(disk.path("filler"));
  r = run_batch_in(pool.dir(), "publish '" + web + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(web + "/index.html"));
  EXPECT_NE(r.out.find("43 standings pages written"), std::string::npos) << r.out;
}

}  // namespace
