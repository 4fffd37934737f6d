/*
 * Passes statistics events to the native module, and account and validity calls to the hooks of
 * the installed game-service link. The native module is looked up at each use and not stored, so
 * it may appear or go away during the module's life. Either side may be absent: the event is
 * dropped or the hook skipped, and Init still reaches its callback.
 */
#include "services/analytics/analytcs_module.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "client/client.h"
#include "engine/log.h"
#include "foundation/json/j_object.h"
#include "services/analytics/game_service_link.h"
#include "services/analytics/vantor_config.h"
#include "services/native/native_module.h"

namespace GameClient {
namespace {

using TavPlugin::Data::Json::JObject;

// The native side's map takes texts and numbers; a bool has no place there but its text.
std::shared_ptr<JObject> ToObject(const StatMap& params) {
  auto object = std::make_shared<JObject>();
  object->Reserve(params.size());
  for (const auto& [key, value] : params) {
    std::visit(
        [&object, &key](const auto& item) {
          using T = std::decay_t<decltype(item)>;
          if constexpr (std::is_same_v<T, bool>) {
            object->Set(key, StatValueText(item));
          } else if constexpr (std::is_same_v<T, float>) {
            // Widening to double is exact: 2.5f arrives as 2.5.
            object->Set(key, static_cast<double>(item));
          } else {
            object->Set(key, item);
          }
        },
        value);
  }
  return object;
}

// Looks the client up at call time, so the default module can be built before a client exists.
NativeModule* ClientNative() {
  const Client* client = Client::Ins();
  return client != nullptr ? client->Native() : nullptr;
}

}  // namespace

AnalytcsModule::AnalytcsModule() : AnalytcsModule(ClientNative) {}

AnalytcsModule::AnalytcsModule(NativeSource native) : native_(std::move(native)) {}

void AnalytcsModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/, std::function<void()> cb) {
  NativeModule* native = native_ ? native_() : nullptr;
  if (native != nullptr) {
    native->RequestTracking([](const JObjectPtr&) {});
  } else {
    Engine::Log::Error("[Analytcs] no native module: no tracking request");
  }
  const GameServiceLink& service = GameServiceLink::Get();
  if (service.init) {
    VantorConfig::Sources sources = VantorConfig::ClientSources();
    // Makes the config use the same native source as this module, which need not be the running
    // client's.
    sources.native = native_;
    service.init(std::make_shared<const VantorConfig>(std::move(sources)));
  } else {
    Engine::Log::Info("[Analytcs] no game-service client in this build: no session records");
  }
  // Comes after init, so the service is started before it is given an account; without a native
  // module the id is empty.
  SetAccount(native != nullptr ? native->GetDeviceID() : std::string(), "none");
  if (cb) cb();
}

void AnalytcsModule::Event(const std::string& id, const std::string& /*label*/, const StatMap* params) {
  NativeModule* native = native_ ? native_() : nullptr;
  if (native == nullptr) {
    Engine::Log::Warning("[Analytcs] no native module: event {} dropped", id);
    return;
  }
  // Null params go on as a null object, while an empty map becomes an empty object.
  native->ReportEvent(id, params != nullptr ? ToObject(*params) : nullptr);
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
  const GameServiceLink& service = GameServiceLink::Get();
  if (service.setAccount) service.setAccount(id, name);
}

void AnalytcsModule::SetValid() {
  const GameServiceLink& service = GameServiceLink::Get();
  if (service.setValid) service.setValid();
}

}  // namespace GameClient
