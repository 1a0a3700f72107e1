/*
 * Runs the batch program through the shell with each output stream sent to its own temporary file,
 * then reads both files back and deletes them.
 */
#include "support/batch_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_folder.h"

namespace {

std::string take_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  std::remove(name.c_str());
  return ss.str();
}

}  // namespace

TBatchRun run_batch_in(const std::string& dir, const std::string& args) {
  char out_name[] = "/tmp/qvbatch-out-XXXXXX";
  char err_name[] = "/tmp/qvbatch-err-XXXXXX";
  // mkstemp creates the file and fills in the name; the descriptor is closed because the shell
  // opens the file again by name.
  close(mkstemp(out_name));
  close(mkstemp(err_name));
  const std::string cmd =
      "cd '" + dir + "' && '" + batch_program() + "' " + args + " >" + out_name + " 2>" + err_name;
  const int raw = std::system(cmd.c_str());
  TBatchRun r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = take_file(out_name);
  r.err = take_file(err_name);
  return r;
}
