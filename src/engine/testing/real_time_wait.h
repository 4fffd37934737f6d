#pragma once
// Waits on real time, for what a socket, a child process or another thread brings: the deadline
// is generous and read from the steady clock, never a count of frames, so a slow machine only
// takes longer.
//
//   EXPECT_TRUE(Engine::Testing::RealTimeUntil([&] { return answered; }, 30s, [&] { runtime.Step(0.02f); }));

#include <chrono>
#include <functional>
#include <thread>

namespace Engine::Testing {

// Runs step (a frame, or nothing) and rests a moment, until done; false when the deadline passes
// first.
inline bool RealTimeUntil(const std::function<bool()>& done, std::chrono::steady_clock::duration deadline,
                          const std::function<void()>& step = {},
                          std::chrono::milliseconds rest = std::chrono::milliseconds(2)) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    if (step) step();
    std::this_thread::sleep_for(rest);
  }
  return true;
}

}  // namespace Engine::Testing
