// Every fault point of the entry and key saves: each open, each of the 72
// writes, the flush, the close and the rename fails in turn with ENOSPC and
// with EIO. Each time the save says so, every file of the folder keeps its
// exact bytes, no temporary file is left and the bracket on screen is as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <iostream>
#include <memory>
#include <ostream>

#include "framework/message_box.h"
#include "reliability/fault_points.h"
#include "reliability/pool_snapshot.h"
#include "support/main_window.h"
#include "support/test_pool.h"

namespace {

struct TSaveCase {
  const char* label;
  bool key;            // Scoring/Save Key, else File/Save
  bool replaces;       // the file exists and is replaced
  const char* target;  // the name written
};

// Names the case in test listings.
void PrintTo(const TSaveCase& c, std::ostream* os) {
  *os << c.label;
}

const TSaveCase kSaveCases[] = {
    {"entry replaced (Yes at the question)", false, true, "ENTRY000.QVR"},
    {"new entry", false, false, "ENTRY001.QVR"},
    {"key replaced", true, true, "RESULT.QVR"},
    {"first key", true, false, "RESULT.QVR"},
};

class SaveFaultWalk : public ::testing::TestWithParam<TSaveCase> {
 protected:
  void SetUp() override {
    pool.write("SETUP.QVS", standard_setup());
    pool.write("ENTRY000.QVR", "an old entry, kept byte for byte\r\nwith CR LF\r\n");
    if (GetParam().key && GetParam().replaces) pool.write("RESULT.QVR", "the old key\n");
    w = std::make_unique<TMyWindow>();
  }

  // An edited bracket, ready to be saved as the case asks.
  void prepare() {
    const TSaveCase& c = GetParam();
    w->clear_team_picks();
    for (int j = 0; j < 32; ++j) w->team_picks[0][j] = static_cast<int16>(2 * j + (j & 1));
    w->team_picks[1][1] = 3;
    std::snprintf(w->first_name, sizeof w->first_name, "%s", c.key ? "*** RESULT KEY ***" : "ANN");
    std::snprintf(w->last_name, sizeof w->last_name, "%s", c.key ? "" : "LEE");
    std::snprintf(w->last_file_name, sizeof w->last_file_name, "%s",
                  c.key ? "RESULT.QVR" : "ENTRY000.QVR");
    w->file_was_loaded = static_cast<int16>(c.replaces ? 1 : 0);
    // As it was loaded: the file on disk is the one the window read.
    w->loaded_entry = c.replaces && !c.key
                          ? entry_on_disk("ENTRY000.QVR", pool.read("ENTRY000.QVR"))
                          : TEntryOnDisk{};
    w->not_saved_data = 1;
    w->file_save_inx = 0;
    pool.ui.Clear();
    if (!c.key && c.replaces) pool.ui.answers.push_back(IDYES);
  }

  void save() { GetParam().key ? w->FileSave(100, 0) : w->FileSave(0, 0); }

  TestPool pool;
  std::unique_ptr<TMyWindow> w;
};

TEST_P(SaveFaultWalk, EveryPointFailsCleanly) {
  const TSaveCase& c = GetParam();
  // A clean save tells how many writes there are.
  int writes = 0;
  {
    const auto before = folder_content(pool);
    prepare();
    TStepCounter counter;
    save();
    writes = counter.Count(c.target, TWriteStep::Write);
    ASSERT_EQ(writes, 72);
    ASSERT_EQ(counter.Count(c.target, TWriteStep::Rename), 1);
    // Put the folder back as it was.
    for (const auto& [name, content] : folder_content(pool))
      if (!before.count(name)) std::remove(pool.path(name).c_str());
    for (const auto& [name, content] : before) pool.write(name, content);
  }

  std::vector<TFaultPoint> points;
  for (int err : {ENOSPC, EIO}) {
    for (TWriteStep step :
         {TWriteStep::Open, TWriteStep::Flush, TWriteStep::Close, TWriteStep::Rename})
      points.push_back({c.target, step, 1, err});
    for (int n = 1; n <= writes; ++n) points.push_back({c.target, TWriteStep::Write, n, err});
  }

  const auto folder_before = folder_content(pool);
  for (const TFaultPoint& point : points) {
    SCOPED_TRACE(std::string(c.label) + ": " + point.Describe());
    prepare();
    const TWindowState state_before(*w);
    const int invalidations = pool.ui.invalidations;
    bool fired = false;
    {
      TFaultInjector inject(point);
      save();
      fired = inject.fired();
    }
    ASSERT_TRUE(fired);
    ASSERT_FALSE(pool.ui.messages.empty());
    const TMessageRecord& m = pool.ui.messages.back();
    EXPECT_EQ(m.text,
              std::string(point.step == TWriteStep::Open ? "Could not open the output file >>"
                                                         : "Could not write the output file >>") +
                  c.target + "<<");
    EXPECT_EQ(m.caption, "File Error");
    EXPECT_EQ(m.type, MB_OK | MB_ICONEXCLAMATION);
    for (const auto& shown : pool.ui.messages) EXPECT_NE(shown.caption, "File Saved OK");
    EXPECT_EQ(folder_content(pool), folder_before);  // old bytes kept, no temporary file
    EXPECT_TRUE(TWindowState(*w) == state_before);
    EXPECT_EQ(pool.ui.invalidations, invalidations);
  }
  RecordProperty("fault_points", static_cast<int>(points.size()));
  std::cout << "[ fault points ] " << c.label << ": " << points.size() << " walked\n";

  // The seam left in place, the same save now goes through.
  prepare();
  save();
  EXPECT_EQ(pool.ui.messages.back().caption, "File Saved OK");
  EXPECT_EQ(pool.read(c.target).substr(0, 19), "QUORVANE DATA FILE ");
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveFaultWalk, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<TSaveCase>& info) {
                           std::string name;
                           for (const char* c = info.param.label; *c && *c != '('; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
