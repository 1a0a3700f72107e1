// Work done away from the interface thread, whose result is handed back to it:
// the interface stays answering while the work takes its time.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// What the work hands back: run on the interface thread once the work is
// done, unless the task was dropped meanwhile. Empty: nothing to hand back.
using TTaskResult = std::function<void()>;

// The work itself. It runs on another thread and must touch nothing the
// interface thread uses; stop is set once its result is no longer wanted, and
// long work looks at it now and then to end early.
using TTaskWork = std::function<TTaskResult(const std::atomic<bool>& stop)>;

// A task under way for as long as its handle lives. Dropping the handle (on
// the interface thread) stops it: its result is never run.
class TBackgroundTask {
 public:
  virtual ~TBackgroundTask() = default;
};

// The handle of a task whose work and result look at a shared stop flag: it
// sets the flag when dropped.
class TStoppingTask : public TBackgroundTask {
 public:
  explicit TStoppingTask(std::shared_ptr<std::atomic<bool>> stop) : stop_(std::move(stop)) {}
  ~TStoppingTask() override { *stop_ = true; }

 private:
  std::shared_ptr<std::atomic<bool>> stop_;
};
