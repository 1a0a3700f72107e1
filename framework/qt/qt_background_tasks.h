// Background tasks on the desktop: the work runs on a thread of the runner's
// own, one task at a time, and its result is posted to the interface thread's
// event loop.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <memory>

#include "framework/background_task.h"

class TQtTaskRunner {
 public:
  TQtTaskRunner();
  // Waits for the work under way, which its dropped handle has told to stop.
  ~TQtTaskRunner();
  TQtTaskRunner(const TQtTaskRunner&) = delete;
  TQtTaskRunner& operator=(const TQtTaskRunner&) = delete;

  // Made on the interface thread; the results run on it.
  std::unique_ptr<TBackgroundTask> Start(TTaskWork work);

 private:
  QObject context_;  // of the interface thread: results run through its events
  // One thread: a task started while a stopped one winds down waits for it,
  // so stopped work never piles up on the processors.
  QThreadPool pool_;
};
