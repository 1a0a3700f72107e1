// A working folder whose path is longer than any fixed buffer of the program
// (over 4096 bytes): the window starts with an empty working folder, saves and
// scoring work by relative names, and a path too long to open is reported in a
// message that is cut, never overrun.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/messages.h"
#include "reliability/hostile_pool.h"
#include "support/brackets.h"

namespace {

constexpr int kLevels = 22;
const std::string kLevelName(200, 'd');

std::string read_here(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_here(const char* name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
}

class LongWorkingPath : public HostilePool {
 protected:
  void SetUp() override {
    for (int i = 0; i < kLevels; ++i) {
      ASSERT_EQ(mkdir(kLevelName.c_str(), 0755), 0);
      ASSERT_EQ(chdir(kLevelName.c_str()), 0);
      ++depth_;
    }
    deep_path_ = pool.dir();
    for (int i = 0; i < kLevels; ++i) deep_path_ += "/" + kLevelName;
    ASSERT_GT(deep_path_.size(), 4096u);
  }
  // Climbs back out, emptying and removing each level on the way.
  void TearDown() override {
    w.reset();
    for (; depth_ > 0; --depth_) {
      for (const char* name : {"SETUP.QVS", "RESULT.QVR", "ENTRY000.QVR", "ENTRY001.QVR",
                               "FILES.LST", "SCORE.TXT", "standings.txt", "entry.pdf", "err.txt"})
        unlink(name);
      ASSERT_EQ(chdir(".."), 0);
      ASSERT_EQ(rmdir(kLevelName.c_str()), 0);
    }
  }

  std::string deep_path_;
  int depth_ = 0;
};

TEST_F(LongWorkingPath, SavesScoresAndReportsWithinBounds) {
  write_here("SETUP.QVS", standard_setup());
  TPicks key;
  clear_picks(key);
  write_here("RESULT.QVR", key_file_text(key));
  write_here("ENTRY000.QVR", good_entry("DEEP", "DOWN"));

  w = std::make_unique<TMyWindow>();
  EXPECT_TRUE(pool.ui.messages.empty());
  EXPECT_STREQ(w->team[63], "Team63");
  EXPECT_STREQ(w->working_dir, "");  // does not fit: empty, as the rule says

  // The full path cannot be opened; the message is cut to its buffer.
  pool.ui.Clear();
  pool.ui.fileChoices.push_back(deep_path_ + "/ENTRY000.QVR");
  w->CmFileOpen();
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  const std::string& text = pool.ui.messages[0].text;
  EXPECT_EQ(text.rfind("Could not open up the input file >>", 0), 0u);
  EXPECT_LT(text.size(), static_cast<std::size_t>(kMessageSize));

  // By its own name the entry loads and saves as a new entry right here.
  pool.ui.Clear();
  pool.ui.fileChoices.push_back("ENTRY000.QVR");
  w->CmFileOpen();
  EXPECT_STREQ(w->last_name, "DEEP");
  pool.ui.answers.push_back(IDNO);
  w->FileSave(0, 101);
  EXPECT_EQ(read_here("ENTRY001.QVR").rfind("QUORVANE DATA FILE ENTRY001.QVR\nDEEP\n", 0), 0u);

  pool.ui.Clear();
  ASSERT_TRUE(run_scoring());
  EXPECT_EQ(w->scoring_done, 1);
  EXPECT_EQ(read_here("FILES.LST"), "ENTRY000.QVR\nENTRY001.QVR\n");
  const std::string score = read_here("SCORE.TXT");
  EXPECT_EQ(std::count(score.begin(), score.end(), '\n'), 2);

  // The batch driver prints here by plain names, as the window does.
  const std::string batch = "'" + batch_program() + "' ";
  EXPECT_EQ(std::system((batch + "print-score --text standings.txt >/dev/null 2>err.txt").c_str()),
            0)
      << read_here("err.txt");
  EXPECT_NE(read_here("standings.txt").find("DEEP"), std::string::npos);
  EXPECT_EQ(
      std::system((batch + "print ENTRY000.QVR --pdf entry.pdf >/dev/null 2>err.txt").c_str()), 0)
      << read_here("err.txt");
  EXPECT_EQ(read_here("entry.pdf").rfind("%PDF", 0), 0u);
}

}  // namespace
