// Work items shared out to a few threads while the calling thread keeps an eye
// on the run.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace chances_detail {

// Calls work(thread, item) for items 0 .. items - 1 on `threads` threads, each
// taking the next item in order. Meanwhile the calling thread calls poll()
// about every 50 ms, and once more at the end. A work call that returns false
// stops the run: no further items are started. False when stopped.
bool run_work_items(int threads, std::size_t items,
                    const std::function<bool(int, std::size_t)>& work,
                    const std::function<void()>& poll);

// The threads that share out items: as many as wanted, but no more than there
// are items.
inline int share_threads(int wanted, std::size_t items) {
  return static_cast<int>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 1)), items));
}

// run_work_items with a worker of each thread's own, made by make() on the
// thread's first item: work(worker, thread, item). poll(done) gets the share
// of the items finished (0 to 1). threads comes from share_threads, so that
// the caller can keep what each thread gathers by its number.
template <typename Worker, typename Make, typename Work, typename Poll>
bool share_items(int threads, std::size_t items, Make make, Work work, Poll poll) {
  std::vector<std::unique_ptr<Worker>> workers(threads);
  std::atomic<std::size_t> finished{0};
  return run_work_items(
      threads, items,
      [&](int thread, std::size_t item) {
        if (!workers[thread]) workers[thread] = make();
        if (!work(*workers[thread], thread, item)) return false;
        finished.fetch_add(1, std::memory_order_relaxed);
        return true;
      },
      [&] {
        poll(items ? static_cast<double>(finished.load()) / static_cast<double>(items) : 1.0);
      });
}

}  // namespace chances_detail
