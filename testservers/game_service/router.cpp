#include "router.h"

namespace TestServers {

const Handler* Router::Find(const std::string& path) const {
  if (auto found = exact_.find(path); found != exact_.end()) return &found->second;
  const Handler* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, handler] : prefixes_) {
    if (path.starts_with(prefix) && prefix.size() >= bestLength) {
      best = &handler;
      bestLength = prefix.size();
    }
  }
  return best;
}

}  // namespace TestServers
