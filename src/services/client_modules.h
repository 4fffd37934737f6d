#pragma once
// The client's modules that live in the services layer: the native, advert, analytics, login and
// purchase modules.

namespace GameClient::Services {

// Puts the five service modules into ClientModuleFactories::Installed(), typed, so that the
// client made next by Client::Create() has all fifteen. Call it before Client::Create.
void InstallClientModules();

}  // namespace GameClient::Services
