/*
 * Registers the concrete service classes with the client's shared factory set, which is the one
 * place where the client layer gets these types; the set must be filled before a client is created
 * from it.
 */
#include "services/client_modules.h"

#include "client/client_module_factories.h"
#include "services/account/login_module.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytcs_module.h"
#include "services/iap/iap_module.h"
#include "services/native/native_module.h"

namespace GameClient::Services {

void InstallClientModules() {
  ClientModuleFactories& factories = ClientModuleFactories::Installed();
  factories.SetNative<NativeModule>();
  factories.SetAds<AdsModule>();
  factories.SetAnalytcs<AnalytcsModule>();
  factories.SetLogin<LoginModule>();
  factories.SetIAP<IAPModule>();
}

}  // namespace GameClient::Services
