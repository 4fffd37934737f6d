#pragma once
// ClientModuleFactories: how the client makes the module of each of its fifteen slots.
//
// The client makes its own layer's modules itself (the defaults); the native, advert, analytics,
// login and purchase modules live in the services layer above it, which the client must not
// depend on. Services fill those slots of Installed() (Services::InstallClientModules) before the
// app calls Client::Create. A slot without a factory is left out of the client's module list.
//
//   auto& factories = ClientModuleFactories::Installed();
//   factories.SetNative<NativeModule>();                   // typed: Client::Native() answers it
//   factories.Set(ModuleSlot::Ads, [](Client&) { ... });   // untyped: Client::Ads() stays null

#include <array>
#include <functional>
#include <memory>

#include "client/base_module.h"
#include "client/client.h"
#include "client/module_slot.h"

namespace GameClient {

class ClientModuleFactories {
 public:
  // What a factory made: a plain module, which the client owns from then on, or a component it
  // added to the client's scene object, which that object owns.
  struct Made {
    std::unique_ptr<BaseModule> owned;
    BaseModule* component = nullptr;

    static Made Owned(std::unique_ptr<BaseModule> module) { return Made{std::move(module), nullptr}; }
    static Made Component(BaseModule* module) { return Made{nullptr, module}; }
    BaseModule* Module() const { return owned ? owned.get() : component; }
  };
  using Factory = std::function<Made(Client& client)>;

  // Every slot empty.
  ClientModuleFactories() = default;
  // The client's own modules in their slots; the service slots empty.
  static ClientModuleFactories Defaults();
  // The set Client::Create() uses: the defaults until someone changes it.
  static ClientModuleFactories& Installed();

  // Untyped: the module takes the slot's place in the order, but the client's typed accessor for
  // the slot stays null (stand-ins in tests). An empty factory empties the slot.
  void Set(ModuleSlot slot, Factory factory);
  const Factory& Get(ModuleSlot slot) const { return factories_[static_cast<std::size_t>(slot)]; }

  // Typed, for the modules of the services layer: a default-constructed T in the slot, also
  // answered by the client's accessor. T derives from the slot's class.
  template <typename T>
  void SetNative() {
    Set(ModuleSlot::Native, Plain<T>(&Client::native_));
  }
  template <typename T>
  void SetAds() {
    Set(ModuleSlot::Ads, Plain<T>(&Client::ads_));
  }
  template <typename T>
  void SetAnalytcs() {
    Set(ModuleSlot::Analytcs, Plain<T>(&Client::analytcs_));
  }
  template <typename T>
  void SetLogin() {
    Set(ModuleSlot::Login, Plain<T>(&Client::login_));
  }
  template <typename T>
  void SetIAP() {
    Set(ModuleSlot::IAP, Plain<T>(&Client::iap_));
  }

 private:
  template <typename T, typename Field>
  static Factory Plain(Field* Client::*field) {
    return [field](Client& client) {
      auto module = std::make_unique<T>();
      client.*field = module.get();
      return Made::Owned(std::move(module));
    };
  }

  std::array<Factory, kModuleSlotCount> factories_;
};

}  // namespace GameClient
