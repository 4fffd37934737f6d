#pragma once
// AnalytcsModule: passes the game's statistics events to the native side and, at start-up,
// starts the game-service client with this game's identity (through GameServiceLink).
// Statistics events never go to the game-service backend. It keeps no save section.

#include <functional>
#include <string>

#include "client/base_module.h"
#include "client/stat_event.h"

namespace GameClient {

class NativeModule;

class AnalytcsModule final : public BaseModule {
 public:
  // Where the module finds the native module (null: none, events are dropped with a log line).
  using NativeSource = std::function<NativeModule*()>;

  // The running client's native module.
  AnalytcsModule();
  explicit AnalytcsModule(NativeSource native);

  // --- BaseModule ---
  // The native tracking request (its answer is not used), the game-service client's start with
  // a new VantorConfig, the account (the device id, name "none"), then cb.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Statistics ---
  // One event to the native side; label is not used. Texts stay texts and numbers numbers; a
  // bool goes as its text ("True"). A null params still reports, with an empty map.
  void Event(const std::string& id, const std::string& label, const StatMap* params);

  // --- Game service ---
  void SetAccount(const std::string& id, const std::string& name);
  void SetValid();
  // Nothing calls these; they do nothing.
  void OnStart() {}
  void OnEnd() {}

 private:
  NativeSource native_;
};

}  // namespace GameClient
