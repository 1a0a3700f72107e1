// Work that takes its time: run behind a progress dialog, or away from the
// interface thread with its result handed back to it.
#pragma once

#include <functional>
#include <memory>

#include "framework/background_task.h"
#include "framework/task_dialogs.h"

class TWindow;

class TTaskRunner {
 public:
  virtual ~TTaskRunner() = default;

  // Runs work; a desktop runs it on a thread of its own behind a progress
  // dialog. The default runs it right here, to its end.
  virtual void RunWithProgress(TWindow* /*parent*/, const char* /*caption*/, const char* /*label*/,
                               const std::function<void(TProgress&)>& work) {
    TProgress progress;
    work(progress);
  }
  // Starts work away from the interface thread; its result runs on the
  // interface thread later, from the event loop, while the handle lives. The
  // default does the work and runs its result right here, before returning.
  virtual std::unique_ptr<TBackgroundTask> StartTask(TTaskWork work);
};

// The installed backend's way of running work.
TTaskRunner& TaskRunner();
