#include "server_state.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;

ServerState::ServerState() : log_(MakeToken<JArray>()), counters_(MakeToken<JObject>()) {
  counters_->Set("held", 0);
}

void ServerState::AppendLog(JObjectPtr entry) {
  std::lock_guard lock(mutex_);
  log_->Add(std::move(entry));
}

std::string ServerState::LogText() const {
  std::lock_guard lock(mutex_);
  return log_->ToString();
}

void ServerState::Update(const std::function<void(JObject&)>& change) {
  std::lock_guard lock(mutex_);
  change(*counters_);
}

std::string ServerState::StateText() const {
  std::lock_guard lock(mutex_);
  return counters_->ToString();
}

void ServerState::Hold() {
  std::unique_lock lock(mutex_);
  counters_->Set("held", counters_->Item("held")->OptInt() + 1);
  std::uint64_t seen = releases_;
  released_.wait(lock, [&] { return releases_ != seen; });
  counters_->Set("held", counters_->Item("held")->OptInt() - 1);
}

void ServerState::Release() {
  {
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  released_.notify_all();
}

}  // namespace TestServers
