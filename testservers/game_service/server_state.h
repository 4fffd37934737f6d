#pragma once
// What the control paths show: the request log and the counters the routes keep. Connections are
// served on their own threads, so every access goes through the lock.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "foundation/json/json.h"

namespace TestServers {

class ServerState {
 public:
  ServerState();

  void AppendLog(TavPlugin::Data::Json::JObjectPtr entry);
  std::string LogText() const;

  // Runs `change` on the counters object under the lock.
  void Update(const std::function<void(TavPlugin::Data::Json::JObject&)>& change);
  std::string StateText() const;

  // A held request waits here until Release (or the process ends).
  void Hold();
  void Release();

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::uint64_t releases_ = 0;
  TavPlugin::Data::Json::JArrayPtr log_;
  TavPlugin::Data::Json::JObjectPtr counters_;
};

}  // namespace TestServers
