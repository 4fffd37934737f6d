#pragma once
// Cancellation of tasks: the source cancels, tokens (cheap copies) tell. A task started with a
// token is destroyed at its next wait after the source cancelled; a task may also poll the token.

#include <memory>

namespace Engine {

class CancellationToken {
 public:
  // A token that never cancels.
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state_ && *state_; }
  bool CanBeCancelled() const { return state_ != nullptr; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
  std::shared_ptr<const bool> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<bool>(false)) {}

  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel() { *state_ = true; }
  bool IsCancellationRequested() const { return *state_; }

 private:
  std::shared_ptr<bool> state_;
};

}  // namespace Engine
