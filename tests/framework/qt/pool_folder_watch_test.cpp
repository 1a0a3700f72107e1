// The window on the desktop reads the teams again when another program
// rewrites the pool's setup file, through the watch of the pool folder; the
// watch tells of the files rewritten in place that match its patterns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "framework/qt/qt_fixture.h"
#include "framework/qt/qt_folder_watch.h"
#include "support/main_window.h"

namespace {

using PoolFolderWatch = QtWindowTest;

TEST_F(PoolFolderWatch, TheTeamsAreReadAgainWhenAnotherWindowRewritesTheSetupFile) {
  pool.write("SETUP.QVS", standard_setup());
  TMyWindow w;
  ASSERT_STREQ(w.team[3], "Team03");
  // Written as the program writes it: a new file put in place of the old.
  std::string text = standard_setup();
  text.replace(text.find("Team03"), 6, "Renamed Three");
  pool.write("SETUP.QVS.new", text);
  ASSERT_EQ(std::rename(pool.path("SETUP.QVS.new").c_str(), pool.path("SETUP.QVS").c_str()), 0);
  QElapsedTimer clock;
  clock.start();
  while (std::strcmp(w.team[3], "Renamed Three") != 0 && clock.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_STREQ(w.team[3], "Renamed Three");
  EXPECT_TRUE(qt.messages.empty());
}

// Files rewritten in place (no file added, removed or renamed) are told of
// only when their names match one of the patterns the watch was given.
TEST_F(PoolFolderWatch, RewritesInPlaceAreToldOnlyOfTheFilesOfThePatterns) {
  pool.write("ENTRY000.QVR", "one\n");
  pool.write("NOTES.TXT", "one\n");
  int told = 0;
  TQtFolderWatch watch(pool.dir(), {"*.QVR"}, [&] { ++told; });
  const auto rewrite = [&](const char* name) {
    std::ofstream(pool.path(name), std::ios::trunc) << "two\n";
  };
  const auto wait = [&](int ms) {
    QElapsedTimer clock;
    clock.start();
    while (told == 0 && clock.elapsed() < ms)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  rewrite("NOTES.TXT");
  wait(1500);
  EXPECT_EQ(told, 0);
  rewrite("ENTRY000.QVR");
  wait(5000);
  EXPECT_EQ(told, 1);
}

}  // namespace
