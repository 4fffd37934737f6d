#pragma once
// AndroidDelegate: the callback proxy handed to the native side by "setCallback". It forwards
// "onCallback" and "onEvent" to the registry of the native module that made it; once that module
// is gone (the client was rebuilt), what still arrives through it is dropped with a log line.
// Safe to call from any thread.

#include <memory>
#include <string>

#include "platform/native_bridge.h"
#include "services/native/native_delegate.h"

namespace GameClient {

class AndroidDelegate final : public Platform::NativeCallbacks {
 public:
  explicit AndroidDelegate(std::weak_ptr<NativeDelegate> registry) : registry_(std::move(registry)) {}

  void onCallback(int id, const std::string& content) override;
  void onEvent(const std::string& evt, const std::string& content) override;

 private:
  std::weak_ptr<NativeDelegate> registry_;
};

}  // namespace GameClient
