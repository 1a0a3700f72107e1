// --help and --version of both programs: printed, exit 0, and no display
// needed for them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/batch_run.h"
#include "support/test_pool.h"

namespace {

struct TRun {
  // -1 stands for no exit status: popen gave no pipe, or the program was ended by a signal.
  int status = -1;
  std::string out;
};

// Runs program with args where no display is to be had.
TRun run_without_display(const std::string& program, const std::string& args) {
  // The Qt platform choice is unset along with the displays, so that neither a desktop session nor
  // an offscreen setting of the test run helps the program along. Standard error is merged into
  // the output.
  const std::string cmd =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program + "' " + args + " 2>&1";
  TRun r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) r.out += buf;
  // The output is read to its end first; pclose then waits for the program and gives the raw wait
  // status, which still has to be decoded.
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

TEST(ProgramOptions, TheDesktopProgramAnswersHelpAndVersionWithoutADisplay) {
  const std::string program = build_dir() + "/app/quorvane";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "built without the desktop program";
  const TRun version = run_without_display(program, "--version");
  EXPECT_EQ(version.status, 0) << version.out;
  // QV_VERSION is joined on as a string literal at compile time, so the test and the program have
  // to be built with the same one.
  EXPECT_EQ(version.out, "quorvane (Quorvane Pool) " QV_VERSION "\n");
  for (const char* help : {"--help", "-h"}) {
    const TRun r = run_without_display(program, help);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("usage: quorvane [DIR]\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("--version"), std::string::npos);
  }
}

TEST(ProgramOptions, TheBatchDriverPrintsItsVersion) {
  TestPool pool;
  const TBatchRun r = run_batch_in(pool.dir(), "--version");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "quorvane-batch (Quorvane Pool) " QV_VERSION "\n");
  EXPECT_EQ(r.err, "");
  const TBatchRun help = run_batch_in(pool.dir(), "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--version  show the version and exit"), std::string::npos);
}

}  // namespace
