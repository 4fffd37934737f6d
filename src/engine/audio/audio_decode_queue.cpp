/*
 * Runs decodes one at a time on a worker thread. Post appends a job under the mutex and wakes the
 * worker, which takes the oldest job, decodes it with the mutex released and publishes the result
 * if the target still lives. Holds are counted under the same mutex, so several may overlap.
 */
#include "engine/audio/audio_decode_queue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine::AudioDecodeQueue {
namespace {

struct Job {
  std::string bytes;
  std::string name;
  std::weak_ptr<AudioClipSamples> target;
  AudioDecodeFunction decode = nullptr;
};

class Queue {
 public:
  // Stops and joins the worker first; after that no other thread takes jobs, so the leftovers can
  // be walked without the lock.
  ~Queue() {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex so that the worker cannot miss it between testing its condition and
      // going to sleep.
      stopping_.store(true);
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
    // Nobody should be left waiting on samples that will never come.
    for (Job& job : jobs_)
      if (auto target = job.target.lock()) target->Publish({});
  }

  void Post(Job job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      // Started on the first clip rather than at start-up: most tests never decode in the background.
      if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
  }

  void Hold(int change) {
    {
      std::lock_guard lock(mutex_);
      holds_ += change;
    }
    changed_.notify_all();
  }

 private:
  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        // Stopping is tested first, so a live Hold does not keep the process from exiting.
        changed_.wait(lock, [this] { return stopping_.load() || (holds_ == 0 && !jobs_.empty()); });
        if (stopping_.load()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      if (job.target.expired()) continue;
      const std::weak_ptr<AudioClipSamples>& target = job.target;
      // Asked during the decode; capturing target by reference works because job outlives the
      // call.
      const std::function<bool()> keepGoing = [this, &target] {
        return !stopping_.load() && !target.expired();
      };
      std::optional<AudioClipData> data = job.decode(job.bytes, job.name, keepGoing);
      // Locked again since the last owner may have gone meanwhile. A decode without a result
      // publishes zero frames, which releases waiters.
      if (auto samples = target.lock()) samples->Publish(data ? std::move(*data) : AudioClipData{});
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  int holds_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

// Built on first use and destroyed at process exit, which is when the worker is joined.
Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void Post(std::string bytes, std::string name, std::weak_ptr<AudioClipSamples> target,
          AudioDecodeFunction decode) {
  TheQueue().Post({std::move(bytes), std::move(name), std::move(target), decode});
}

Hold::Hold() {
  TheQueue().Hold(1);
}

Hold::~Hold() {
  TheQueue().Hold(-1);
}

}  // namespace Engine::AudioDecodeQueue
