/*
 * Passes native answers and events on to a registry it refers to only weakly.
 */
#include "services/native/android_delegate.h"

#include "engine/log.h"

namespace GameClient {

void AndroidDelegate::onCallback(int id, const std::string& content) {
  // The locked pointer keeps the registry alive until the call returns, even if its module goes
  // away meanwhile on another thread.
  if (const auto registry = registry_.lock()) {
    registry->OnCallback(id, content);
  } else {
    Engine::Log::Warning("[Native] answer for callback id {} dropped: its client is gone", id);
  }
}

void AndroidDelegate::onEvent(const std::string& evt, const std::string& content) {
  if (const auto registry = registry_.lock()) {
    registry->OnEvent(evt, content);
  } else {
    Engine::Log::Warning("[Native] event \"{}\" dropped: its client is gone", evt);
  }
}

}  // namespace GameClient
