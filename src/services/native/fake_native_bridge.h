#pragma once
// For this folder's tests: a native side that records every call and answers only when the test
// tells it to. Its method names are "m" followed by the function id, so a test sees that the
// game went through getFunc; it names no method for the ids in `missing`.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/native_bridge.h"

namespace GameClient::Testing {

class FakeNativeBridge final : public Platform::NativeBridge {
 public:
  struct Record {
    std::string method;
    Platform::NativeArgs args;
  };

  void loadAll() override { ++loadAllCount; }
  std::string getFunc(int id) const override { return missing.contains(id) ? "" : "m" + std::to_string(id); }
  Platform::NativeResult Call(std::string_view method, const Platform::NativeArgs& args) override {
    calls.push_back({std::string(method), args});
    if (method == "m1") callbacks = std::get<std::shared_ptr<Platform::NativeCallbacks>>(args.at(0));
    const auto answer = results.find(std::string(method));
    return answer != results.end() ? answer->second : Platform::NativeResult{};
  }

  // The callback id of the last call of method at argument index.
  int IdOf(const std::string& method, std::size_t index) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->method == method) return std::get<std::int32_t>(it->args.at(index));
    }
    return 0;
  }
  int CallCount(const std::string& method) const {
    int count = 0;
    for (const auto& call : calls)
      count += call.method == method ? 1 : 0;
    return count;
  }

  int loadAllCount = 0;
  std::set<int> missing;
  std::map<std::string, Platform::NativeResult> results;
  std::vector<Record> calls;
  std::shared_ptr<Platform::NativeCallbacks> callbacks;
};

}  // namespace GameClient::Testing
