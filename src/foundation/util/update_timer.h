#pragma once
// UpdateTimer: the callbacks of one interval of the timer utility (Utility) and the unscaled time
// at which they last fired. TimerId names one added callback, to remove it again.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct TimerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TimerId&) const = default;
};

class UpdateTimer {
 public:
  struct Entry {
    TimerId id;
    std::function<void()> callback;
  };

  // 0 until the first firing, so a new interval fires at the first test.
  float LastUpdateTime() const { return lastUpdateTime_; }
  void SetLastUpdateTime(float time) { lastUpdateTime_ = time; }

  // In the order added.
  const std::vector<Entry>& Callbacks() const { return func_; }
  void Add(TimerId id, std::function<void()> callback) { func_.push_back({id, std::move(callback)}); }
  void Remove(TimerId id) {
    std::erase_if(func_, [id](const Entry& entry) { return entry.id == id; });
  }
  bool Empty() const { return func_.empty(); }

 private:
  float lastUpdateTime_ = 0.0f;
  std::vector<Entry> func_;
};
