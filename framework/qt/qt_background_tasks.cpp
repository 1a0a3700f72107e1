#include "framework/qt/qt_background_tasks.h"

#include <utility>

namespace {

class TQtTask : public TBackgroundTask {
 public:
  explicit TQtTask(std::shared_ptr<std::atomic<bool>> stop) : stop_(std::move(stop)) {}
  ~TQtTask() override { *stop_ = true; }

 private:
  std::shared_ptr<std::atomic<bool>> stop_;
};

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
  return std::make_unique<TQtTask>(std::move(stop));
}
