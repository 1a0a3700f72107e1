#include "framework/qt/qt_background_tasks.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace {

// How much lower than the interface thread the work runs (a nice value):
// on few processors the window keeps answering at once while it works.
constexpr int kWorkNice = 10;

// Lowers the calling thread (on Linux the nice value is each thread's own);
// threads it starts inherit that.
void lower_this_thread() {
#ifdef SYS_gettid
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  if (getpriority(PRIO_PROCESS, tid) < kWorkNice) setpriority(PRIO_PROCESS, tid, kWorkNice);
#endif
}

}  // namespace

TQtTaskRunner::TQtTaskRunner() {
  pool_.setMaxThreadCount(1);
}

TQtTaskRunner::~TQtTaskRunner() {
  pool_.waitForDone();
}

std::unique_ptr<TBackgroundTask> TQtTaskRunner::Start(TTaskWork work) {
  auto stop = std::make_shared<std::atomic<bool>>(false);
  QObject* context = &context_;
  pool_.start([stop, work = std::move(work), context] {
    if (*stop) return;
    lower_this_thread();
    TTaskResult result = work(*stop);
    if (!result || *stop) return;
    // The flag is set on the interface thread only, so looking at it there
    // again, just before the result runs, leaves no gap.
    QMetaObject::invokeMethod(
        context,
        [stop, result = std::move(result)] {
          if (!*stop) result();
        },
        Qt::QueuedConnection);
  });
  return std::make_unique<TStoppingTask>(std::move(stop));
}
