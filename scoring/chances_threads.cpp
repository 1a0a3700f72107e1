#include "scoring/chances_threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace chances_detail {

bool run_work_items(int threads, int items, const std::function<bool(int, int)>& work,
                    const std::function<void()>& poll) {
  std::atomic<int> next{0};
  std::atomic<bool> stopped{false};
  std::mutex mutex;
  std::condition_variable finished;
  int running = threads;
  auto worker = [&](int thread) {
    while (!stopped.load(std::memory_order_relaxed)) {
      const int item = next.fetch_add(1, std::memory_order_relaxed);
      if (item >= items) break;
      if (!work(thread, item)) stopped.store(true, std::memory_order_relaxed);
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (--running == 0) finished.notify_one();
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker, t);
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return running == 0; })) {
      lock.unlock();
      poll();
      lock.lock();
    }
  }
  for (std::thread& t : pool) t.join();
  poll();
  return !stopped.load();
}

}  // namespace chances_detail
