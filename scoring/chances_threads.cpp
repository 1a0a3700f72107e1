#include "scoring/chances_threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace chances_detail {

namespace {

constexpr std::chrono::milliseconds kPollEvery{50};

// Waits until done() or about kPollEvery has passed; done() at the end. A
// clock so far on that now + kPollEvery is past the last time it can hold is
// not waited on (the deadline would wrap into the past and the wait return at
// once, over and over): the wait is a sleep then.
template <typename Done>
bool wait_a_while(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, Done done) {
  using clock = std::chrono::steady_clock;
  const clock::time_point now = clock::now();
  if (now.time_since_epoch() < clock::duration::max() - kPollEvery)
    return cv.wait_until(lock, now + kPollEvery, done);
  lock.unlock();
  std::this_thread::sleep_for(kPollEvery);
  lock.lock();
  return done();
}

}  // namespace

bool run_work_items(int threads, std::size_t items,
                    const std::function<bool(int, std::size_t)>& work,
                    const std::function<void()>& poll) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  std::mutex mutex;
  std::condition_variable finished;
  int running = threads;
  auto worker = [&](int thread) {
    while (!stopped.load(std::memory_order_relaxed)) {
      const std::size_t item = next.fetch_add(1, std::memory_order_relaxed);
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
    while (!wait_a_while(finished, lock, [&] { return running == 0; })) {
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
