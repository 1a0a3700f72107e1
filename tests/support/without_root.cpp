/*
 * Runs a check in a forked child that first drops root, and turns its exit status into a
 * TChildResult.
 */
#include "support/without_root.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {
constexpr int kSkipStatus = 77;
}

TChildResult run_without_root(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid < 0) return TChildResult::CannotArrange;
  if (pid == 0) {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      // The group goes first: after setuid the child may no longer change it.
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(kSkipStatus);
    }
    const int failures = body();
    std::fflush(nullptr);
    // An exit status keeps only 8 bits, so 256 failures would read as 0; every other failing count
    // becomes 1.
    _exit(failures == kCannotArrange ? kSkipStatus : failures == 0 ? 0 : 1);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return TChildResult::Failed;
  if (WEXITSTATUS(status) == kSkipStatus) return TChildResult::CannotArrange;
  return WEXITSTATUS(status) == 0 ? TChildResult::Passed : TChildResult::Failed;
}
