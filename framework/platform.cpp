#include "framework/platform.h"

#include <cstdio>
#include <cstdlib>

namespace {
TPlatform* installed = nullptr;
}

std::unique_ptr<TBackgroundTask> TPlatform::StartTask(TTaskWork work) {
  const std::atomic<bool> stop{false};
  if (TTaskResult result = work(stop)) result();
  return nullptr;
}

TPlatform& Platform() {
  if (!installed) {
    std::fputs("quorvane: no user interface backend installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void SetPlatform(TPlatform* platform) {
  installed = platform;
}

bool HasPlatform() {
  return installed != nullptr;
}
