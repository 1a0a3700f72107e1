// Work items shared out to a few threads while the calling thread keeps an eye
// on the run.
#pragma once

#include <functional>

namespace chances_detail {

// Calls work(thread, item) for items 0 .. items - 1 on `threads` threads, each
// taking the next item in order. Meanwhile the calling thread calls poll()
// about every 50 ms, and once more at the end. A work call that returns false
// stops the run: no further items are started. False when stopped.
bool run_work_items(int threads, int items, const std::function<bool(int, int)>& work,
                    const std::function<void()>& poll);

}  // namespace chances_detail
